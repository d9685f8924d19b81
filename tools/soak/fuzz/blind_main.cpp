// Stands in for libFuzzer in the ordinary builds, so that the tests need no build of their own: the same
// targets, fed with seeded mutations of a corpus. Usage: kavren-fuzz -runs=N FOLDER, or kavren-fuzz FILE to
// feed one input.
#include "soak/fuzz/mutations.h"
#include "soak/fuzz/targets.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <vector>

namespace {

using namespace Kavren;

std::string ReadFile(const std::filesystem::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

void FeedMutations(const FuzzTarget& target, const std::filesystem::path& folder, int runs) {
    std::vector<std::string> corpus;
    for (const auto& file : std::filesystem::directory_iterator(folder))
        corpus.push_back(ReadFile(file));
    std::sort(corpus.begin(), corpus.end());

    // Each input is on the disk while it is tried, so that the one that crashes stays.
    const std::string suspect = fmt::format("crash-{}", target.Name);
    Random random(1);
    for (int run = 0; run < runs; ++run) {
        const std::string& sound = corpus.at(run % corpus.size());
        const std::string input = target.TakesJson && run % 10 != 9 ? MutateJson(sound, random).value()
                                                                    : MutateBytes(sound, random);
        std::ofstream(suspect, std::ios::binary) << input;
        target.Feed(input);
    }
    std::filesystem::remove(suspect);
    fmt::print("Done {} runs\n", runs);
}

} // namespace

int main(int argc, char** argv) {
    const FuzzTarget& target = ChosenFuzzTarget();
    int runs = 0;
    for (const std::string_view argument : std::span(argv + 1, argc - 1)) {
        if (argument.starts_with('-'))
            std::sscanf(argument.data(), "-runs=%d", &runs);
        else if (std::filesystem::is_directory(argument))
            FeedMutations(target, argument, runs);
        else
            target.Feed(ReadFile(argument));
    }
}
