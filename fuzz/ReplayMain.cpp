// Runs the fuzz target named first once over every file below the folders
// (or files) given after it, in name order, as libFuzzer would replay them. Files whose name
// starts with "README" describe a folder and are skipped. A folder given
// with a leading "+" is a seed corpus: it must hold at least one input, and
// each must be accepted, since the project's own writers made it.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "ReplayTargets.h"

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <target> [+]<folder or file>...\n", argv[0]);
        return 2;
    }
    const ReplayTarget* target = kReplayTargets;
    while (target->name && std::string(target->name) != argv[1])
        ++target;
    if (!target->name) {
        std::fprintf(stderr, "no such fuzz target: %s\n", argv[1]);
        return 2;
    }
    int replayed = 0;
    int refused = 0;
    for (int i = 2; i < argc; ++i) {
        std::string arg = argv[i];
        const bool required = !arg.empty() && arg[0] == '+';
        if (required)
            arg.erase(0, 1);
        std::vector<fs::path> inputs;
        if (fs::is_directory(arg)) {
            for (const auto& entry : fs::recursive_directory_iterator(arg))
                if (entry.is_regular_file() && entry.path().filename().string().rfind("README", 0) != 0)
                    inputs.push_back(entry.path());
        } else if (fs::is_regular_file(arg)) {
            inputs.push_back(arg);
        } else if (required) {
            std::fprintf(stderr, "no such input folder: %s\n", arg.c_str());
            return 2;
        }
        if (required && inputs.empty()) {
            std::fprintf(stderr, "no inputs in %s\n", arg.c_str());
            return 2;
        }
        std::sort(inputs.begin(), inputs.end());
        for (const fs::path& input : inputs) {
            std::ifstream in(input, std::ios::binary);
            const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            std::fprintf(stderr, "replaying %s (%zu bytes)\n", input.c_str(), bytes.size());
            Fuzz::TakeRefusal();
            target->run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
            const std::string refusal = Fuzz::TakeRefusal();
            if (required && !refusal.empty()) {
                std::fprintf(stderr, "seed %s was refused: %s\n", input.c_str(), refusal.c_str());
                ++refused;
            }
            ++replayed;
        }
    }
    std::fprintf(stderr, "replayed %d inputs\n", replayed);
    return refused == 0 ? 0 : 1;
}
