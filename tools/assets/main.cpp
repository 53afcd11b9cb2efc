/*
 * A command-line tool that draws each asset, encodes it as GIF, PNG or icon bytes, and writes the
 * files under the given folder. Every encoder is called before any file is written. A failed write
 * is reported but does not stop the others, and the exit status tells whether all of them
 * succeeded.
 */
#include "tools/assets/gifwriter.h"
#include "tools/assets/iconpicture.h"
#include "tools/assets/icowriter.h"
#include "tools/assets/pitchpicture.h"
#include "tools/assets/pngwriter.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

bool writeFile(const std::filesystem::path &path, const std::vector<std::uint8_t> &bytes)
{
    // Empty bytes are reported as a write failure, and no file is created for them.
    if (bytes.empty()) {
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace

// Draws the pitch picture and the viewer's and the editor's window icons into the folder given as
// the only argument, and the icons' other sizes and the icon of tactics files into its icons/
// folder.
int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::cerr << "usage: drawassets OUTPUT-FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ignored;
    // A failure here is ignored; it shows up later as the writes into the folder failing.
    std::filesystem::create_directories(folder / "icons", ignored);

    // Drawn once and shared by the icon and PNG files.
    const IndexedImage icon = drawIcon();
    struct File
    {
        std::string name;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<File> files = {
        { "pitch.gif", gifBytes(drawPitch()) },
        { "tacview.ico", icoBytes(icon, icon::clear) },
        { "tacview.png", pngBytes(icon, icon::clear) },
        { "tacedit.ico", icoBytes(drawEditorIcon(32), icon::clear) },
        { "tacedit.png", pngBytes(drawEditorIcon(32), icon::clear) },
        { "icons/application-x-football-tactics-32.png",
          pngBytes(drawTacticsFileIcon(32), icon::clear) },
    };
    // Each extra size yields three PNGs, named by the size.
    for (const int size : iconSizes) {
        const std::string suffix = "-" + std::to_string(size) + ".png";
        files.push_back({ "icons/tacview" + suffix, pngBytes(drawIcon(size), icon::clear) });
        files.push_back({ "icons/tacedit" + suffix, pngBytes(drawEditorIcon(size), icon::clear) });
        files.push_back({ "icons/application-x-football-tactics" + suffix,
                          pngBytes(drawTacticsFileIcon(size), icon::clear) });
    }
    int status = 0;
    for (const auto &[name, bytes] : files) {
        if (!writeFile(folder / name, bytes)) {
            std::cerr << "drawassets: cannot write " << (folder / name).string() << '\n';
            // Later files are still attempted; the exit code becomes 1.
            status = 1;
        }
    }
    return status;
}
