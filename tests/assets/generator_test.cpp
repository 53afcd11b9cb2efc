/*
 * Runs the asset-drawing program into a scratch folder and checks that every picture it writes
 * matches the committed asset byte for byte. The expected names are six fixed pictures plus each
 * of three icons at seven desktop sizes. A second test checks that the program exits non-zero both
 * when its output path is an existing plain file and when it is given no path at all.
 */
#include "tests/support/scratchdir.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Reads the whole file as raw bytes. A file that cannot be opened yields an empty vector, so
// callers must reject empty results before comparing.
std::vector<char> contents(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

} // namespace

// The committed pictures are what the generator draws now, byte for byte, so a change to the
// drawing that was not followed by `regenerate-assets` shows here.
TEST(Generator, ReproducesTheCommittedAssets)
{
    const ScratchDir output;
    ASSERT_EQ(QProcess::execute(QStringLiteral(DRAWASSETS_PATH),
                                { QString::fromStdString(output.path().string()) }),
              0);
    std::vector<std::string> names
        = { "pitch.gif",   "tacview.ico", "tacview.png",
            "tacedit.ico", "tacedit.png", "icons/application-x-football-tactics-32.png" };
    // Seven sizes times three icons add 21 names, making 27 files in all.
    for (const int size : { 16, 22, 24, 48, 64, 128, 256 }) {
        for (const char *icon : { "tacview", "tacedit", "application-x-football-tactics" }) {
            names.push_back("icons/" + std::string(icon) + "-" + std::to_string(size) + ".png");
        }
    }
    for (const std::string &name : names) {
        const auto drawn = contents(output.path() / name);
        const auto committed = contents(std::filesystem::path(ASSETS_DIR) / name);
        // Without this check, a file missing from both folders would give two empty vectors that
        // compare equal.
        ASSERT_FALSE(drawn.empty()) << name;
        EXPECT_TRUE(drawn == committed) << name << " differs from the committed file";
    }
}

TEST(Generator, FailsOnAFolderItCannotWriteTo)
{
    const ScratchDir output;
    const auto blocker = output.write("file", { 1 });
    // A plain file where the folder should be.
    EXPECT_NE(
        QProcess::execute(QStringLiteral(DRAWASSETS_PATH), { QString::fromStdString(blocker) }), 0);
    EXPECT_NE(QProcess::execute(QStringLiteral(DRAWASSETS_PATH), {}), 0);
}
