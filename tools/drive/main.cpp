/*
 * Runs the game headless as a command server: the options are parsed into HeadlessOptions and
 * BotOptions, then Serve reads stdin line by line and prints what the Interpreter returns. The
 * driver is created only inside Serve, so a bad option ends the program before any game exists. An
 * exception that gets out of Serve ends the run with a failure line on stdout and exit code 1.
 */
#include "drive/interpreter.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>

namespace {

using namespace Kavren;

LocalTime ParseTime(const std::string& text) {
    using namespace std::chrono;
    int y = 0;
    unsigned m = 0, d = 0, h = 0, min = 0, s = 0;
    char more = 0;
    // The %c catches trailing text: a full match reads six fields, and a seventh means that
    // something follows the seconds, so "2030-01-07T12:00:00Z" is refused. date.ok() refuses days
    // such as 2030-02-30.
    const int read = std::sscanf(text.c_str(), "%4d-%2u-%2uT%2u:%2u:%2u%c", &y, &m, &d, &h, &min, &s, &more);
    const year_month_day date = year(y) / month(m) / day(d);
    if (read != 6 || !date.ok() || h > 23 || min > 59 || s > 59)
        throw CLI::ValidationError("--now", "expected a time such as 2030-01-07T12:00:00");
    return local_days(date) + hours(h) + minutes(min) + seconds(s);
}

Vec2 ParseSize(const std::string& text) {
    glm::ivec2 size{0};
    char more = 0;
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &more) != 2 ||
        std::min(size.x, size.y) < 16 || std::max(size.x, size.y) > 8192)
        throw CLI::ValidationError("--size", "expected a size such as 540x960, from 16 to 8192 each way");
    return size;
}

void Serve(const HeadlessOptions& options, const BotOptions& bot) {
    Driver driver(options);
    Interpreter interpreter(driver, options.Seed, bot);
    // HasQuit is tested first, so that after a quit no further line is waited for. Blank lines get
    // no answer, and std::endl flushes, so that a reader on a pipe has each answer at once.
    for (std::string line; !interpreter.HasQuit() && std::getline(std::cin, line);)
        if (line.find_first_not_of(" \t\r") != std::string::npos)
            std::cout << interpreter.Execute(line) << std::endl;
    // Reached on quit and at the end of input, but not when Execute throws.
    driver.Host().SaveNow();
}

} // namespace

int main(int argc, char** argv) {
    HeadlessOptions options;
    BotOptions bot;
    CLI::App app("Plays Kavren without a screen, a frame at a time.", "kavren-drive");
    app.set_version_flag("--version", "Kavren " KAVREN_VERSION);
    app.add_option("--save-dir", options.SaveFolder, "The folder of save.json; without it nothing is kept")
        ->type_name("DIR");
    app.add_option("--seed", options.Seed, "The seed of all random numbers")->capture_default_str();
    app.add_option_function<std::string>(
           "--now", [&](const std::string& text) { options.Now = ParseTime(text); },
           "The local time at the start")
        ->default_str("2030-01-07T12:00:00");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.WindowSize = ParseSize(text); },
           "The window, in pixels")
        ->default_str("540x960");
    app.add_flag("--sync", options.SyncSave, "Wait for the disk at every commit, as the game itself does");
    app.add_flag_callback(
        "--no-dodging", [&] { bot.Dodges = false; }, "The bot stands and fires, whatever comes at it");
    app.add_flag_callback(
        "--no-ads", [&] { bot.WatchesAds = false; }, "The bot does not watch an ad to be revived");
    app.footer(Interpreter::Usage());
    CLI11_PARSE(app, argc, argv);

    try {
        Serve(options, bot);
        return 0;
    } catch (const std::exception& error) {
        std::cout << Interpreter::Failure(error.what()) << std::endl;
        std::cerr << "kavren-drive: " << error.what() << '\n';
        return 1;
    }
}
