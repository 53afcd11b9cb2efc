// Arbitrary file contents and lengths, and arbitrary area numbers, through the reader, the
// placement rules and tacdump's reports, and through the editor's whole-file reader and its
// formation text. The first input byte is the area number; the rest is the file.
#include "tacdump/jsonreport.h"
#include "tacdump/tacticsdump.h"
#include "tacdump/textreport.h"
#include "tactics/codetext.h"
#include "tactics/formation.h"
#include "tactics/pitchgeometry.h"
#include "tactics/tactic.h"
#include "tactics/tacticsfile.h"

#include <QJsonDocument>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

void check(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

// Every byte the file holds is given, and every other is beyond its end.
void checkFormation(const tactics::Formation &formation, std::size_t fileSize)
{
    for (const tactics::PlayerByte &read : formation) {
        const bool inFile = static_cast<std::size_t>(read.position) <= fileSize;
        check(read.position >= 1 && read.code.has_value() == inFile);
        check(inFile ? !read.reason : read.reason == tactics::TacticsError::EndOfFile);
        if (!read.code) {
            continue;
        }
        const tactics::CellCode code = *read.code;
        if (const auto origin = tactics::MarkerOrigin(code)) {
            check(code < 240);
            check(origin->x >= 0 && origin->x + tactics::markerSize <= tactics::pitchWidth);
            check(origin->y >= 0 && origin->y + tactics::markerSize <= tactics::pitchHeight);
        } else {
            check(code >= 240);
        }
    }
}

// tacdump only ever asks for areas 1 to 35.
void checkReports(const tactics::TacticsFile &file, tactics::AreaNumber anyArea)
{
    const auto area = static_cast<tactics::AreaNumber>(1 + anyArea % tactics::areaCount);
    const TacticsDump one = TacticsDump::read(file, { area });
    check(one.beyondEnd() + one.noCell() <= one.playerBytes());
    check(!textAreas(QStringLiteral("fuzz.tac"), one).isEmpty());

    std::vector<tactics::AreaNumber> every;
    for (int each = 1; each <= tactics::areaCount; ++each) {
        every.push_back(static_cast<tactics::AreaNumber>(each));
    }
    const TacticsDump all = TacticsDump::read(file, every);
    check(all.playerBytes() == tactics::areaCount * tactics::playerCount);
    check(!textTable(QStringLiteral("fuzz.tac"), all).isEmpty());
    check(QJsonDocument::fromJson(jsonReport(QStringLiteral("fuzz.tac"), all, JsonLayout::indented))
              .isObject());
}

// Saved unchanged, a file keeps every byte it has and gains only what a full tactic lacks.
void checkTactic(const std::string &path, const std::uint8_t *bytes, std::size_t size)
{
    tactics::Tactic tactic;
    check(!tactics::readTactic(path, tactic));
    const std::vector<std::uint8_t> saved = tactic.bytesToSave();
    check(saved.size() == std::max(size, tactics::Tactic::fullSize));
    for (std::size_t offset = 0; offset < saved.size(); ++offset) {
        const std::uint8_t filled = offset < 9 ? 0x00 : 0xFF;
        check(saved[offset] == (offset < size ? bytes[offset] : filled));
    }
}

// Any text is either ten codes, which read back the same once written out, or refused with a
// reason.
void checkCodeText(const std::uint8_t *bytes, std::size_t size)
{
    const tactics::ParsedCodes parsed
        = tactics::parseCodes({ reinterpret_cast<const char *>(bytes), size });
    check(parsed.codes.has_value() == parsed.problem.empty());
    if (parsed.codes) {
        check(tactics::parseCodes(tactics::formatCodes(*parsed.codes)).codes == parsed.codes);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const auto area = static_cast<tactics::AreaNumber>(data[0]);
    const std::size_t fileSize = size - 1;

    const int memory = ::memfd_create("tactics", MFD_CLOEXEC);
    check(memory >= 0);
    check(::write(memory, data + 1, fileSize) == static_cast<ssize_t>(fileSize));

    const std::string path = "/proc/self/fd/" + std::to_string(memory);
    tactics::TacticsFile file;
    check(!file.Open(path));
    checkTactic(path, data + 1, fileSize);
    ::close(memory);
    checkCodeText(data + 1, fileSize);

    const tactics::Formation formation = tactics::ReadFormation(file, area);
    const bool reachable = static_cast<std::size_t>(tactics::PlayerBytePos(10, area)) <= fileSize;
    check(tactics::isComplete(formation) == reachable);
    checkFormation(formation, fileSize);
    for (const tactics::PlayerByte &read : formation) {
        // The position is 1-based; data[0] is the area.
        check(!read.code || *read.code == data[read.position]);
    }
    for (int each = 1; each <= tactics::areaCount; ++each) {
        checkFormation(tactics::ReadFormation(file, static_cast<tactics::AreaNumber>(each)),
                       fileSize);
    }
    checkReports(file, area);
    file.Close();
    check(!file.ReadByteAt(10).has_value());
    return 0;
}
