#pragma once

/// While one lives, the dialogs that come up are the test's own to answer. Outside every such
/// scope a modal dialog fails the running test at once, with its text, and is closed: a test
/// that meets a message it did not expect reports it instead of waiting for a user.
class ExpectedDialogs
{
public:
    ExpectedDialogs();
    ~ExpectedDialogs();
    ExpectedDialogs(const ExpectedDialogs &) = delete;
    ExpectedDialogs &operator=(const ExpectedDialogs &) = delete;
};
