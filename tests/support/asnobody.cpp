/*
 * runAsNobody forks a child that drops its supplementary groups, takes nobodyId as group and then
 * as user, runs work and sends the returned text back through a pipe. The parent reads to end of
 * file, waits, and gives the text only for exit status 0. WithoutCapability clears one capability
 * from the effective set and, on destruction, restores it only if it cleared it.
 */
#include "tests/support/asnobody.h"

#include <grp.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

[[noreturn]] void childWork(int out, const std::function<std::string()> &work)
{
    // Groups must change before the user, because once the user is unprivileged they can no longer
    // be changed; exit 3 marks this failure, exit 4 a failed write.
    if (::setgroups(0, nullptr) != 0 || ::setgid(nobodyId) != 0 || ::setuid(nobodyId) != 0) {
        ::_exit(3);
    }
    const std::string text = work();
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t written = ::write(out, text.data() + done, text.size() - done);
        if (written <= 0) {
            ::_exit(4);
        }
        done += static_cast<std::size_t>(written);
    }
    ::_exit(0);
}

} // namespace

std::optional<std::string> runAsNobody(const std::function<std::string()> &work)
{
    int pipe[2];
    if (::pipe(pipe) != 0) {
        return std::nullopt;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        childWork(pipe[1], work);
    }
    ::close(pipe[1]);
    std::string text;
    char buffer[4096];
    // Reading to end of file before waiting keeps a child with more output than the pipe holds
    // from blocking; end of file comes when the child exits, since the parent closed its own write
    // end.
    for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipe[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)
        || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return text;
}

namespace {

bool setEffective(int capability, bool on)
{
    __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] {};
    if (::syscall(SYS_capget, &header, data) != 0) {
        return false;
    }
    // Capability 33 is bit 1 of word 1. The result is false when the capability is not permitted
    // or already in the asked state, so the destructor only undoes a real change.
    const unsigned bit = 1u << (capability % 32);
    __user_cap_data_struct &word = data[capability / 32];
    if (!(word.permitted & bit) || bool(word.effective & bit) == on) {
        return false;
    }
    word.effective = on ? word.effective | bit : word.effective & ~bit;
    return ::syscall(SYS_capset, &header, data) == 0;
}

} // namespace

WithoutCapability::WithoutCapability(int capability)
    : capability(capability)
    , wasDropped(setEffective(capability, false))
{
}

WithoutCapability::~WithoutCapability()
{
    if (wasDropped) {
        setEffective(capability, true);
    }
}
