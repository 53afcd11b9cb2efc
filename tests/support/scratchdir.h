#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

/// A fresh folder for one test's fixtures, removed with everything in it afterwards.
class ScratchDir
{
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir &) = delete;
    ScratchDir &operator=(const ScratchDir &) = delete;

    const std::filesystem::path &path() const { return root; }

    /// Writes `bytes` to `name` inside the folder and gives the file's full path.
    std::string write(const std::string &name, const std::vector<std::uint8_t> &bytes) const;

private:
    std::filesystem::path root;
};

/// The bytes of the file at `path`; empty when there is none.
std::string fileContents(const std::filesystem::path &path);

/// The names of what is in `folder`, sorted.
std::vector<std::string> namesInFolder(const std::filesystem::path &folder);

/// Bytes that differ from every other byte within 250 offsets of them, so that a read at a
/// wrong position shows as a wrong code.
std::vector<std::uint8_t> patternedBytes(std::size_t size);

/// Makes folders in `root`, one in another, so deep that a name of `nameLength` bytes in the
/// last makes a path of exactly `length` bytes; gives the last folder's path.
std::string deepFolder(const std::filesystem::path &root, std::size_t nameLength,
                       std::size_t length);
