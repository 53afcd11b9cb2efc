#include "tacdump/output.h"

#include "tacdump/outputsystem.h"

namespace {

constexpr qsizetype bufferSize = 1 << 16;

} // namespace

StandardOutput::StandardOutput()
{
    buffer.reserve(bufferSize);
}

void StandardOutput::write(const QByteArray &bytes)
{
    if (error) {
        return;
    }
    // A large piece goes out as it is, not copied into the buffer first.
    if (buffer.size() + bytes.size() > bufferSize) {
        flush();
    }
    if (bytes.size() >= bufferSize / 2) {
        if (!error) {
            error = outputsystem::writeStandardOutput(bytes.constData(), bytes.size());
        }
        return;
    }
    buffer += bytes;
}

void StandardOutput::flush()
{
    if (!error) {
        error = outputsystem::writeStandardOutput(buffer.constData(), buffer.size());
    }
    buffer.clear();
}

std::error_code StandardOutput::finish()
{
    flush();
    if (const std::error_code closing = outputsystem::closeStandardOutput(); !error) {
        error = closing;
    }
    return error;
}

std::error_code writeWholeFile(const QByteArray &path, const QByteArray &bytes,
                               tactics::ReplaceLosses &refused)
{
    if (path == "-") {
        StandardOutput out;
        out.write(bytes);
        return out.finish();
    }
    switch (outputsystem::targetAt(path)) {
    case outputsystem::Target::directory:
        return std::make_error_code(std::errc::is_a_directory);
    case outputsystem::Target::device:
        return outputsystem::writeInPlace(path, bytes);
    case outputsystem::Target::file:
        break;
    }
    // Nobody is there to ask: what the new picture could not keep leaves the old one as it is.
    // Attributes that only root can read are the exception: no user can see whether a file has
    // any, so refusing them would refuse every picture; the caller says they were not kept.
    return tactics::replaceFile(path.toStdString(),
                                std::string_view(bytes.constData(), bytes.size()),
                                [&refused](const tactics::ReplaceLosses &losses) {
                                    refused = losses;
                                    tactics::ReplaceLosses seen = losses;
                                    seen.unreadableAttributes = false;
                                    return !seen.any();
                                });
}
