#include "tactics/systempath.h"
#include "tests/support/scratchdir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace tactics;

namespace {

struct PathCase
{
    const char *name;
    /// The path asked about, from the scratch folder; the working folder is `from` in it.
    const char *given;
    const char *from;
    /// Where it leads in the scratch folder; empty when it leads nowhere the system finds.
    const char *leadsTo;
};

void PrintTo(const PathCase &c, std::ostream *os)
{
    *os << c.name;
}

class SystemPathTest : public testing::TestWithParam<PathCase>
{
};

// In the scratch folder, "link" leads to real/sub, "alias.tac" to real/team.tac and
// "dangling.tac" to nothing; team.tac beside them is the file that the letters of "link/.."
// name.
TEST_P(SystemPathTest, leadsWhereTheSystemGoes)
{
    const PathCase &c = GetParam();
    ScratchDir dir;
    const std::filesystem::path root = dir.path();
    std::filesystem::create_directories(root / "real" / "sub");
    dir.write("real/team.tac", { 1 });
    dir.write("team.tac", { 2 });
    // A name that is no UTF-8: bytes, kept as they are.
    std::filesystem::create_directories(root / "caf\xe9");
    std::filesystem::create_directory_symlink("real/sub", root / "link");
    std::filesystem::create_symlink("real/team.tac", root / "alias.tac");
    std::filesystem::create_symlink("missing.tac", root / "dangling.tac");

    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(root / c.from);
    std::string resolved = "untouched";
    const std::error_code error
        = systemPath(c.given[0] == '/' ? root.string() + c.given : c.given, resolved);
    std::filesystem::current_path(before);

    if (*c.leadsTo == '\0') {
        EXPECT_TRUE(error);
        EXPECT_EQ(resolved, "untouched");
        return;
    }
    ASSERT_FALSE(error) << error.message();
    EXPECT_EQ(resolved, (std::filesystem::canonical(root) / c.leadsTo).string());
}

// A "given" that starts with '/' is taken from the scratch folder's own absolute path.
INSTANTIATE_TEST_SUITE_P(
    Paths, SystemPathTest,
    testing::Values(
        PathCase { "dotDotAfterALink", "link/../team.tac", ".", "real/team.tac" },
        PathCase { "dotDotAfterALinkAbsolute", "/link/../team.tac", "link", "real/team.tac" },
        PathCase { "newFileAfterALink", "link/../new.tac", ".", "real/new.tac" },
        PathCase { "linkToAFile", "alias.tac", ".", "real/team.tac" },
        PathCase { "plainName", "team.tac", "real", "real/team.tac" },
        PathCase { "newFileInTheWorkingFolder", "new.tac", "real", "real/new.tac" },
        PathCase { "folderThroughALink", "link/..", ".", "real" },
        PathCase { "bytesThatAreNoUtf8", "caf\xe9/../caf\xe9/new.tac", ".", "caf\xe9/new.tac" },
        PathCase { "danglingLink", "dangling.tac", ".", "" },
        PathCase { "noSuchFolder", "nowhere/new.tac", ".", "" },
        PathCase { "nothing", "", ".", "" }),
    [](const testing::TestParamInfo<PathCase> &info) { return std::string(info.param.name); });

} // namespace
