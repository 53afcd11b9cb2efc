// Writes the sample tactics files that a description of formations names.
#include "tools/samples/formationplan.h"
#include "tools/samples/placement.h"

#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char *argv[])
{
    // Exactly two arguments are needed; usage errors exit with 2, and every other failure exits
    // with 1.
    if (argc != 3) {
        std::cerr << "usage: tacview-samples DESCRIPTION OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path description = argv[1];
    const std::filesystem::path output = argv[2];

    std::ifstream in(description);
    if (!in) {
        std::cerr << description.string() << ": cannot be read\n";
        return 1;
    }
    const auto [plans, error] = samples::parseFormationPlans(in);
    // Any parse error stops the program before a single file is written.
    if (!error.empty()) {
        std::cerr << description.string() << ": " << error << '\n';
        return 1;
    }

    for (const auto &plan : plans) {
        const auto bytes = samples::tacticsBytes(plan);
        // The parser allows only plain file names, so each file lands directly in the output
        // folder.
        const auto file = output / plan.fileName;
        // Binary mode keeps the bytes from any newline translation, and trunc replaces an existing
        // file.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // Closing before the test makes a failed flush show up in the stream's state.
        out.close();
        if (!out) {
            std::cerr << file.string() << ": cannot be written\n";
            // The first file that fails ends the run; files written before it stay in place.
            return 1;
        }
        std::cout << "wrote " << file.string() << " (" << plan.name << ")\n";
    }
    return 0;
}
