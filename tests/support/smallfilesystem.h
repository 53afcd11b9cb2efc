#pragma once

#include <filesystem>

/// A tmpfs with room for `inodes` files and folders, its root among them, mounted for one test
/// and unmounted again. tmpfs counts extended attributes against the same room, so that one
/// more attribute or file than it holds fails with "No space left on device".
class SmallFileSystem
{
public:
    SmallFileSystem(const std::filesystem::path &where, int inodes);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;

    /// False where the user may not mount one (only root may).
    bool mounted() const { return isMounted; }
    const std::filesystem::path &path() const { return where; }

private:
    std::filesystem::path where;
    bool isMounted = false;
};
