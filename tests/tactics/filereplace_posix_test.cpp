// What only POSIX systems have: access control lists kept as extended attributes, and the lock
// by which a save under way holds its temporary.
#include "tactics/filereplace.h"

#include "tests/support/fileattributes.h"
#include "tests/support/scratchdir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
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
    EXPECT_EQ(namesInFolder(dir.path()), std::vector<std::string>({ ".tacsave-Held99", "team.tac" }));
}
