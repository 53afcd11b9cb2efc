#include "tests/support/asnobody.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

[[noreturn]] void childWork(int out, const std::function<std::string()> &work)
{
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
