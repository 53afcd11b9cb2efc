#include "tacdump/tacticsdump.h"

#include "tactics/pitchgeometry.h"

#include <algorithm>

using namespace tactics;

namespace {

template<typename Predicate>
int countPlayers(const std::vector<AreaReads> &areas, Predicate predicate)
{
    int count = 0;
    for (const AreaReads &reads : areas) {
        count += static_cast<int>(std::ranges::count_if(reads.players, predicate));
    }
    return count;
}

} // namespace

std::optional<CellPlace> cellPlace(CellCode code)
{
    const auto cell = CellOfCode(code);
    const auto marker = MarkerOrigin(code);
    if (!cell || !marker) {
        return std::nullopt;
    }
    return CellPlace { *cell, cellColumn(*cell), cellRow(*cell), *marker };
}

FileReach readReach(const TacticsFile &file)
{
    // The last byte that any formation reads.
    const FilePosition lastPositionRead = PlayerBytePos(playerCount, areaCount);
    if (file.ReadByteAt(lastPositionRead)) {
        return { lastPositionRead, true };
    }
    // Every position up to the end reads and none after it, so halve the gap between the
    // last position known to read (0 stands for an empty file) and the first known not to.
    int reads = 0;
    int fails = lastPositionRead;
    while (fails - reads > 1) {
        const int middle = (reads + fails) / 2;
        (file.ReadByteAt(static_cast<FilePosition>(middle)) ? reads : fails) = middle;
    }
    return { reads, false };
}

TacticsDump TacticsDump::read(const TacticsFile &file, const std::vector<AreaNumber> &areas)
{
    TacticsDump dump;
    for (const AreaNumber area : areas) {
        dump.areas.push_back({ area, ReadFormation(file, area) });
    }
    dump.reach = readReach(file);
    return dump;
}

int TacticsDump::playerBytes() const
{
    return static_cast<int>(areas.size()) * playerCount;
}

int TacticsDump::beyondEnd() const
{
    return countPlayers(areas, [](const PlayerByte &read) { return !read.code; });
}

int TacticsDump::noCell() const
{
    return countPlayers(areas,
                        [](const PlayerByte &read) { return read.code && !cellPlace(*read.code); });
}
