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
