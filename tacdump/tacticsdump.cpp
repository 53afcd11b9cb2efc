/*
 * Builds a TacticsDump from a single read of a tactics file's player bytes and then counts, over
 * the areas it holds, the player reads that fall beyond the file's end and those whose code names
 * no cell. `read` stores the read error, one formation per requested area in the order asked, and
 * how far the returned bytes reach. The counters only walk the stored formations and never touch
 * the file again.
 */
#include "tacdump/tacticsdump.h"

#include "tactics/pitchgeometry.h"

#include <algorithm>

using namespace tactics;

namespace {

// Sums, over every area read, how many of that area's player reads satisfy `predicate`; the
// callers' predicates test the optional code each read carries.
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

TacticsDump TacticsDump::read(const TacticsFile &file, const std::vector<AreaNumber> &areas)
{
    // Every byte at once: a report of a folder of files is mostly reading them.
    const PlayerBlocks blocks = readPlayerBlocks(file);
    TacticsDump dump;
    dump.readError = blocks.error;
    dump.areas.reserve(areas.size());
    for (const AreaNumber area : areas) {
        dump.areas.push_back({ area, formationFrom(blocks, area) });
    }
    // The read returns bytes up to the last player of the last area at most. A read that got that
    // far cannot tell whether the file goes on, so its reach is marked "or more"; a shorter read
    // gives the file's exact reach.
    const int lastPositionRead = PlayerBytePos(playerCount, areaCount);
    const int reach = static_cast<int>(blocks.bytes.size());
    dump.reach = { reach, reach == lastPositionRead };
    return dump;
}

int TacticsDump::playerBytes() const
{
    // Every area read counts all its players, whether or not their bytes exist; for example, 35
    // areas read give 35 × playerCount.
    return static_cast<int>(areas.size()) * playerCount;
}

int TacticsDump::beyondEnd() const
{
    // A read with no code is a byte the file does not have.
    return countPlayers(areas, [](const PlayerByte &read) { return !read.code; });
}

int TacticsDump::noCell() const
{
    // Only bytes that were read can name no cell; bytes beyond the end are counted by beyondEnd
    // instead, so the two counts never overlap.
    return countPlayers(
        areas, [](const PlayerByte &read) { return read.code && !CellOfCode(*read.code); });
}
