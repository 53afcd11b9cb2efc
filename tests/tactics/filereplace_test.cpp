#include "tactics/filereplace.h"

#include "tests/support/fileattributes.h"
#include "tests/support/scratchdir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace {

std::string contents(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

std::vector<std::string> namesIn(const std::filesystem::path &folder)
{
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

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
        EXPECT_EQ(contents(path), "new");
    }
    EXPECT_FALSE(attribute(old, aclAttribute));
    EXPECT_TRUE(attribute(added, aclAttribute));
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>({ "new.tac", "old.tac" }));
}

// Without a yes nothing is replaced, and nothing is left beside the file.
TEST(ReplaceFile, WhatCannotBeKeptIsToldBeforeReplacing)
{
    ScratchDir dir;
    const std::string path = dir.write("team.tac", { 'o', 'l', 'd' });
    const std::string other = (dir.path() / "other.tac").string();
    ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);

    int asked = 0;
    for (const bool yes : { false, true }) {
        const std::error_code error
            = tactics::replaceFile(path, "new", [&](const tactics::ReplaceLosses &losses) {
                  ++asked;
                  EXPECT_TRUE(losses.hardLinks);
                  EXPECT_FALSE(losses.owner || losses.group || losses.permissions
                               || losses.attributes);
                  return yes;
              });
        EXPECT_EQ(error,
                  yes ? std::error_code() : make_error_code(tactics::ReplaceError::Declined));
        EXPECT_EQ(contents(path), yes ? "new" : "old");
        EXPECT_EQ(contents(other), "old");
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>({ "other.tac", "team.tac" }));
    }
    EXPECT_EQ(asked, 2);
}
