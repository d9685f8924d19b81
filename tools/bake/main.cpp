/*
 * Reads the command line, runs the bake steps and turns their report into messages and an exit
 * code. Defaults are put into the options first, and the parser then overwrites those that the
 * user gives. Errors in the report are printed one per line, while an exception that ends the run
 * is caught by the handler around `main`. Either way the exit code is a failure.
 */
#include "bake/steps.h"

#include <algorithm>
#include <cstdlib>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace {

// A variable that is set but empty counts as unset. With neither one there is no default, and the
// path stays empty.
std::filesystem::path UserCacheFolder() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache)
        return std::filesystem::path(cache) / "kavren-bake";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".cache" / "kavren-bake";
    return {};
}

} // namespace

int main(int argc, char** argv) try {
    using namespace Kavren::Bake;

    // hardware_concurrency may return 0 when it cannot tell, so the default is at least one job.
    Options options{.cache = UserCacheFolder(),
                    .jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))};
    CLI::App app("Bakes Kavren's content into the assets that the game loads.", "kavren-bake");
    app.add_option("--content", options.content, "The content folder")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--out", options.out, "The folder to bake into")->required();
    app.add_option("--code", options.code, "The game's sources, searched for the glyphs their texts need");
    app.add_option("--cache", options.cache, "Where slow results are kept")->capture_default_str();
    app.add_option("-j,--jobs", options.jobs, "How many jobs run at once")->check(CLI::PositiveNumber);
    // This returns from `main` itself, both for `--help` and for a bad argument.
    CLI11_PARSE(app, argc, argv);

    const Report report = Context(options).Run(AllSteps());
    for (const std::string& error : report.errors)
        fmt::print(stderr, "{}\n", error);
    if (report.baked > 0)
        fmt::print("baked {}, {} up to date\n", report.baked, report.upToDate);
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "kavren-bake: {}\n", error.what());
    return EXIT_FAILURE;
}
