#pragma once

#include <functional>
#include <optional>
#include <string>

// What a user without privilege meets, tried from a test that runs as root.

/// The user and group that own nothing.
constexpr unsigned nobodyId = 65534;

/// Runs `work` in a child process that has become the user and group nobody, and gives back
/// the text it returned; nothing when the child could not become nobody or did not finish.
std::optional<std::string> runAsNobody(const std::function<std::string()> &work);

/// While it lives, the process works without one capability of root's in its effective set
/// (CAP_SYS_ADMIN, say), which it takes back at the end; `dropped()` is false where it had
/// none to drop.
class WithoutCapability
{
public:
    explicit WithoutCapability(int capability);
    ~WithoutCapability();
    WithoutCapability(const WithoutCapability &) = delete;
    WithoutCapability &operator=(const WithoutCapability &) = delete;

    bool dropped() const { return wasDropped; }

private:
    int capability;
    bool wasDropped = false;
};
