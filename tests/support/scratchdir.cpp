/*
 * ScratchDir makes a folder under the temporary directory with a random name, open to the owner
 * alone, and removes it with all it holds when destroyed; the free functions write, read, list and
 * build fixtures in such folders. Failing to make the folder or write a fixture throws
 * std::runtime_error, while errors on removal are ignored.
 */
#include "tests/support/scratchdir.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

ScratchDir::ScratchDir()
{
    // A name no one else holds, made by whoever creates it first, for the owner alone.
    std::random_device random;
    const auto temp = std::filesystem::temp_directory_path();
    // create_directory gives false without an error when the name is taken, so only then is
    // another name tried; any real error ends the attempts at once.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto candidate = temp / ("tacview-test-" + std::to_string(random()));
        std::error_code error;
        if (std::filesystem::create_directory(candidate, error)) {
            std::filesystem::permissions(candidate, std::filesystem::perms::owner_all);
            root = candidate;
            return;
        }
        if (error) {
            break;
        }
    }
    throw std::runtime_error("cannot make a scratch folder");
}

ScratchDir::~ScratchDir()
{
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

std::string ScratchDir::write(const std::string &name, const std::vector<std::uint8_t> &bytes) const
{
    const auto file = root / name;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write fixture " + file.string());
    }
    return file.string();
}

std::string fileContents(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

std::vector<std::string> namesInFolder(const std::filesystem::path &folder)
{
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::uint8_t> patternedBytes(std::size_t size)
{
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t offset = 0; offset < size; ++offset) {
        // 251 is prime and 7 is not a multiple of it, so offsets 1 to 250 apart never share a
        // byte; e.g. offsets 0 and 1 give 3 and 10.
        bytes[offset] = static_cast<std::uint8_t>((offset * 7 + 3) % 251);
    }
    return bytes;
}

std::string deepFolder(const std::filesystem::path &root, std::size_t nameLength,
                       std::size_t length)
{
    std::string folder = root.string();
    const std::size_t wanted = length - nameLength - 1;
    while (folder.size() < wanted) {
        // The folder's path leaves one byte for the slash before the name, e.g. length 300 and
        // nameLength 20 give 279. With 202 bytes to go, a 200-byte piece would leave 1, so it
        // takes 199 and leaves 2 for a slash and one d.
        std::size_t piece = std::min<std::size_t>(200, wanted - folder.size() - 1);
        // Never leave room for a slash alone.
        if (wanted - folder.size() - 1 - piece == 1) {
            --piece;
        }
        folder += '/' + std::string(piece, 'd');
        std::filesystem::create_directory(folder);
    }
    return folder;
}
