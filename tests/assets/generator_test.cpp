#include "tests/support/scratchdir.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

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
    for (const char *name :
         { "pitch.gif", "tacview.ico", "tacview.png", "icons/tacview-16.png",
           "icons/tacview-22.png", "icons/tacview-24.png", "icons/tacview-48.png",
           "icons/tacview-64.png", "icons/tacview-128.png", "icons/tacview-256.png" }) {
        const auto drawn = contents(output.path() / name);
        const auto committed = contents(std::filesystem::path(ASSETS_DIR) / name);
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
