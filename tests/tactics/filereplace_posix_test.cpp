// What only POSIX systems have: access control lists kept as extended attributes, the lock by
// which a save under way holds its temporary, folder flags, sticky folders, other users.
#include "tactics/filereplace.h"

#include "tests/support/asnobody.h"
#include "tests/support/fileattributes.h"
#include "tests/support/scratchdir.h"
#include "tests/support/smallfilesystem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <fcntl.h>
#include <fstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// A folder with a default ACL gives it to every new file; the replacement of a file that had
// none must not take it, while a file made new takes it as any other would.
TEST(ReplaceFile, TakesNoAttributeFromTheFolderThatTheOldFileHadNot)
{
    ScratchDir dir;
    const std::string old = dir.write("old.tac", { 1, 2, 3 });
    if (!addUserAcl(dir.path().string(), 1234, defaultAclAttribute)) {
        GTEST_SKIP() << "This file system keeps no access control lists";
    }
    ASSERT_FALSE(attribute(old, aclAttribute));
    const std::string added = (dir.path() / "new.tac").string();

    for (const std::string &path : { old, added }) {
        const std::error_code error
            = tactics::replaceFile(path, "new", [](const tactics::ReplaceLosses &) {
                  ADD_FAILURE() << "nothing should be lost";
                  return false;
              });
        EXPECT_FALSE(error) << error.message();
        EXPECT_EQ(fileContents(path), "new");
    }
    EXPECT_FALSE(attribute(old, aclAttribute));
    EXPECT_TRUE(attribute(added, aclAttribute));
    EXPECT_EQ(namesInFolder(dir.path()), std::vector<std::string>({ "new.tac", "old.tac" }));
}

// A temporary that another save holds, locked, is that save's, however old it is.
TEST(ReplaceFile, LeavesATemporaryThatASaveHolds)
{
    ScratchDir dir;
    const std::string held = dir.write(".tacsave-Held99", { 'p', 'a', 'r', 't' });
    std::filesystem::last_write_time(
        held, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    const int fd = ::open(held.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    const std::string path = dir.write("team.tac", { 'o', 'l', 'd' });
    EXPECT_FALSE(tactics::replaceFile(path, "new", nullptr));
    ::close(fd);
    EXPECT_EQ(fileContents(path), "new");
    EXPECT_EQ(namesInFolder(dir.path()),
              std::vector<std::string>({ ".tacsave-Held99", "team.tac" }));
}

namespace {

/// Asks nothing: a test where nothing may be lost fails when asked.
bool refuseAnyLoss(const tactics::ReplaceLosses &)
{
    ADD_FAILURE() << "nothing should be lost";
    return false;
}

/// Clears the folder's append-only flag again, so that the scratch folder can go.
struct AppendOnly
{
    explicit AppendOnly(std::string folder)
        : folder(std::move(folder))
        , set(setAppendOnly(this->folder, true))
    {
    }
    ~AppendOnly()
    {
        if (set) {
            setAppendOnly(folder, false);
        }
    }
    std::string folder;
    bool set;
};

} // namespace

// A folder where files can only be added would keep every temporary for good: nothing is
// made there, and the reason is told, whether the file is there or new.
TEST(ReplaceFile, RefusesAnAppendOnlyFolderBeforeMakingAnything)
{
    ScratchDir dir;
    const std::string old = dir.write("team.tac", { 'o', 'l', 'd' });
    const AppendOnly flag(dir.path().string());
    if (!flag.set) {
        GTEST_SKIP() << "This file system or user cannot mark a folder append-only";
    }
    for (const std::string &path : { old, (dir.path() / "new.tac").string() }) {
        bool exists = false;
        EXPECT_EQ(tactics::checkReplaceable(path, exists),
                  make_error_code(tactics::ReplaceError::AppendOnlyFolder))
            << path;
        EXPECT_EQ(tactics::replaceFile(path, "new", refuseAnyLoss),
                  make_error_code(tactics::ReplaceError::AppendOnlyFolder))
            << path;
        EXPECT_EQ(namesInFolder(dir.path()), std::vector<std::string>({ "team.tac" })) << path;
    }
    EXPECT_EQ(fileContents(old), "old");
}

// In a sticky folder only the file's owner may replace it: another user is told so before
// anything is asked or made, while the owner saves as ever.
TEST(ReplaceFile, InAStickyFolderOnlyTheOwnerMayReplace)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "Giving files to other users needs root";
    }
    ScratchDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 01777), 0);
    const std::string others = dir.write("others.tac", { 'o', 'l', 'd' });
    const std::string own = dir.write("own.tac", { 'o', 'l', 'd' });
    ASSERT_EQ(::chown(others.c_str(), 1234, 1234), 0);
    ASSERT_EQ(::chmod(others.c_str(), 0666), 0);
    ASSERT_EQ(::chown(own.c_str(), nobodyId, nobodyId), 0);

    const std::optional<std::string> seen = runAsNobody([&] {
        std::string text;
        for (const std::string &path : { others, own }) {
            bool exists = false;
            int asked = 0;
            const std::error_code checked = tactics::checkReplaceable(path, exists);
            const std::error_code replaced
                = tactics::replaceFile(path, "new", [&](const tactics::ReplaceLosses &losses) {
                      // Nothing but what this user cannot read is asked about.
                      asked += losses.owner || losses.group || losses.permissions ? 10 : 1;
                      return true;
                  });
            text += checked.message() + '|' + replaced.message() + '|' + std::to_string(asked)
                + '\n';
        }
        return text;
    });
    ASSERT_TRUE(seen) << "cannot become the user nobody";
    const std::string refused = make_error_code(tactics::ReplaceError::StickyFolder).message();
    const std::string fine = std::error_code().message();
    EXPECT_EQ(*seen, refused + '|' + refused + "|0\n" + fine + '|' + fine + "|1\n");
    EXPECT_EQ(fileContents(others), "old");
    EXPECT_EQ(fileContents(own), "new");
    EXPECT_EQ(namesInFolder(dir.path()), std::vector<std::string>({ "others.tac", "own.tac" }));
}

// Attributes that only a privileged process may read cannot be seen, so not copied either,
// by anyone else: that is asked about, while root keeps them.
TEST(ReplaceFile, AttributesTheUserCannotReadAreAskedAbout)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "Setting trusted attributes and saving as another user needs root";
    }
    ScratchDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
    const std::string path = dir.write("team.tac", { 'o', 'l', 'd' });
    ASSERT_EQ(::chown(path.c_str(), nobodyId, nobodyId), 0);
    if (!setAttribute(path, "trusted.note", "keep")) {
        GTEST_SKIP() << "This file system keeps no trusted attributes";
    }

    const std::optional<std::string> seen = runAsNobody([&] {
        tactics::ReplaceLosses asked;
        const std::error_code error
            = tactics::replaceFile(path, "new", [&](const tactics::ReplaceLosses &losses) {
                  asked = losses;
                  return false;
              });
        return error.message() + '|' + std::to_string(asked.unreadableAttributes) + '|'
            + std::to_string(asked.owner || asked.group || asked.permissions || asked.attributes
                             || asked.hardLinks);
    });
    ASSERT_TRUE(seen) << "cannot become the user nobody";
    EXPECT_EQ(*seen, make_error_code(tactics::ReplaceError::Declined).message() + "|1|0");
    EXPECT_EQ(fileContents(path), "old");

    EXPECT_FALSE(tactics::replaceFile(path, "new", refuseAnyLoss));
    EXPECT_EQ(fileContents(path), "new");
    EXPECT_EQ(attribute(path, "trusted.note"), std::optional<std::string>("keep"));
    EXPECT_EQ(namesInFolder(dir.path()), std::vector<std::string>({ "team.tac" }));
}

// An attribute that finds no room is a full file system, told as itself; only what the system
// cannot keep at all is a loss to ask about.
TEST(ReplaceFile, NoRoomForAnAttributeIsAFailureNotALoss)
{
    ScratchDir dir;
    // Room for the folder, the file and a temporary, and for one attribute only: tmpfs counts
    // attributes against its inodes.
    const SmallFileSystem small(dir.path() / "small", 4);
    if (!small.mounted()) {
        GTEST_SKIP() << "Mounting a tmpfs needs root";
    }
    const std::string path = (small.path() / "team.tac").string();
    std::ofstream(path) << "old";
    if (!setAttribute(path, "user.note", std::string(600, 'n'))) {
        GTEST_SKIP() << "This tmpfs keeps no attributes of users";
    }
    const std::error_code error = tactics::replaceFile(path, "new", refuseAnyLoss);
    EXPECT_EQ(error, std::make_error_code(std::errc::no_space_on_device)) << error.message();
    EXPECT_EQ(fileContents(path), "old");
    EXPECT_EQ(attribute(path, "user.note"), std::optional<std::string>(std::string(600, 'n')));
    EXPECT_EQ(namesInFolder(small.path()), std::vector<std::string>({ "team.tac" }));
}

// The temporary's name is longer than a short file's: a path the system takes, 4095 bytes,
// is saved all the same, and so is one a symbolic link leads to.
TEST(ReplaceFile, SavesAPathAsLongAsTheSystemTakes)
{
    ScratchDir dir;
    const std::string folder = deepFolder(dir.path(), 5, PATH_MAX - 1);
    const std::string path = folder + "/t.tac";
    ASSERT_EQ(path.size(), std::size_t(PATH_MAX - 1));
    std::ofstream(path) << "old";
    ASSERT_EQ(fileContents(path), "old");
    const std::string link = (dir.path() / "link.tac").string();
    std::filesystem::create_symlink(path, link);

    for (const std::string &name : { path, link }) {
        const std::string bytes = "new, by a name of " + std::to_string(name.size()) + " bytes";
        bool exists = false;
        EXPECT_FALSE(tactics::checkReplaceable(name, exists)) << bytes;
        EXPECT_TRUE(exists);
        const std::error_code error = tactics::replaceFile(name, bytes, refuseAnyLoss);
        EXPECT_FALSE(error) << bytes << ": " << error.message();
        EXPECT_EQ(fileContents(path), bytes);
        EXPECT_EQ(namesInFolder(folder).size(), 1u);
    }
    EXPECT_TRUE(std::filesystem::is_symlink(link));
}

// A file made new gets the mode and ACL any program's new file gets there: 0666 less the
// umask, or what the folder's default ACL gives.
TEST(ReplaceFile, ANewFileIsMadeAsAnyOther)
{
    const struct
    {
        mode_t umask;
        bool defaultAcl;
    } cases[] = { { 022, false }, { 077, false }, { 002, false }, { 022, true } };
    for (const auto &[mask, defaultAcl] : cases) {
        ScratchDir dir;
        ASSERT_EQ(::chmod(dir.path().c_str(), 0775), 0);
        if (defaultAcl && !addUserAcl(dir.path().string(), 1234, defaultAclAttribute)) {
            GTEST_SKIP() << "This file system keeps no access control lists";
        }
        const std::string path = (dir.path() / "new.tac").string();
        const std::string other = (dir.path() / "other.tac").string();
        const mode_t old = ::umask(mask);
        const std::error_code error = tactics::replaceFile(path, "new", refuseAnyLoss);
        const int fd = ::open(other.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        ::umask(old);
        ASSERT_GE(fd, 0);
        ::close(fd);
        EXPECT_FALSE(error) << error.message();
        struct stat made
        {
        };
        struct stat expected
        {
        };
        ASSERT_EQ(::stat(path.c_str(), &made), 0);
        ASSERT_EQ(::stat(other.c_str(), &expected), 0);
        EXPECT_EQ(made.st_mode & 07777, expected.st_mode & 07777) << std::oct << mask;
        EXPECT_EQ(attribute(path, aclAttribute), attribute(other, aclAttribute));
    }
}

// The last check comes after the question, just before the old file goes: its error keeps the
// old file, and nothing is left beside it.
TEST(ReplaceFile, TheLastCheckComesAfterEveryQuestion)
{
    for (const bool refused : { true, false }) {
        ScratchDir dir;
        const std::string path = dir.write("team.tac", { 'o', 'l', 'd' });
        std::filesystem::create_hard_link(path, dir.path() / "other.tac");
        std::vector<std::string> calls;
        const std::error_code error = tactics::replaceFile(
            path, "new",
            [&](const tactics::ReplaceLosses &) {
                calls.push_back("confirm");
                return true;
            },
            [&] {
                calls.push_back("last check: " + fileContents(path));
                return refused ? make_error_code(tactics::ReplaceError::Declined)
                               : std::error_code();
            });
        EXPECT_EQ(calls, std::vector<std::string>({ "confirm", "last check: old" }));
        EXPECT_EQ(error,
                  refused ? make_error_code(tactics::ReplaceError::Declined) : std::error_code());
        EXPECT_EQ(fileContents(path), refused ? "old" : "new");
        EXPECT_EQ(namesInFolder(dir.path()), std::vector<std::string>({ "other.tac", "team.tac" }));
    }
}
