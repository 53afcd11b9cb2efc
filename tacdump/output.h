#pragma once

#include "tactics/filereplace.h"
#include "tactics/tacticsfile.h"

#include <QByteArray>

#include <optional>
#include <system_error>

// Where tacdump's reports and pictures go. Every write is checked, and a failure comes back
// with the system's reason.

/// Standard output, written through a buffer of its own. The first failed write is kept, and
/// nothing is written after it.
class StandardOutput
{
public:
    StandardOutput();
    StandardOutput(const StandardOutput &) = delete;
    StandardOutput &operator=(const StandardOutput &) = delete;

    void write(const QByteArray &bytes);
    /// Writes what is left and closes standard output; the first failure of any write, or of
    /// the close.
    std::error_code finish();
    bool failed() const { return static_cast<bool>(error); }

private:
    void flush();

    QByteArray buffer;
    std::error_code error;
};

/// Writes `bytes` to the file at `path` ("-" for standard output). A regular file, or a new
/// one, is replaced at once and whole, keeping what the old one had and any symbolic link that
/// leads to it; when the new file could not keep all of it, nothing is replaced and `refused`
/// says what (ReplaceError::Declined), but for attributes that only root can read, which no
/// one else can see: the file is replaced and `refused` names them. A device or a FIFO already
/// there is written in place, never replaced.
std::error_code writeWholeFile(const QByteArray &path, const QByteArray &bytes,
                               tactics::ReplaceLosses &refused);

/// Which file `path` leads to, or standard output for "-"; nothing when there is none.
std::optional<tactics::TacticsFile::Identity> outputIdentity(const QByteArray &path);
