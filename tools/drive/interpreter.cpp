/*
 * Carries out text commands on the game and answers each with one line of JSON. `Execute` takes
 * the first word of a line, looks it up in the table that `Commands` builds, and lets that entry's
 * function read the remaining words and fill in the details of the answer. The functions pass the
 * work on to the driver, the bot, the monkey, the battle helpers or the reports. A `DriveError`
 * from any of them becomes a failed answer, while other exceptions leave `Execute`. `Usage` is
 * written from the same table, so a new entry there is both runnable and documented.
 */
#include "drive/interpreter.h"

#include "drive/battle.h"
#include "drive/reports.h"
#include "drive/words.h"
#include "monsters/monster_logic.h"
#include "platform/core/errors.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace Kavren {

namespace {

using Json = Report::Json;

/// A command's last argument, so that nothing is done for a line that goes on after it.
template <class T>
T Last(Words& words, T (Words::*take)()) {
    const T value = (words.*take)();
    words.End();
    return value;
}

void Tap(Driver& driver, Words& words) {
    // `tap 120 300` is a point, `tap Panel/Resume` a name. A name is given no frames to wait, so
    // its element must take taps already.
    if (words.NextIsNumber())
        driver.Tap(Last(words, &Words::Point));
    else
        driver.Tap(words.Rest());
}

void Screenshot(Driver& driver, std::string_view file) {
    // `Execute` turns only a `DriveError` into an answer, so an ordinary failure to make or write
    // the picture is rethrown as one. An `AssetError` passes through unchanged, and its handler
    // has to stand first because handlers are tried in order.
    try {
        driver.Host().Screenshot().SavePng(file);
    } catch (const AssetError&) {
        throw;
    } catch (const std::runtime_error& error) {
        throw DriveError(error.what());
    }
}

RunKind KindOfRun(std::string_view word) {
    // Other words are refused here, so the choice below may take whatever is not "chapter" for
    // "endless".
    if (word != "chapter" && word != "endless")
        throw DriveError("start either chapter or endless");
    return word == "chapter" ? RunKind::Chapter : RunKind::Endless;
}

void Play(Bot& bot, Words& words, Json& answer) {
    // Each known form reads its line to the end before the bot starts. `frames` and `menu` leave
    // `answer` as it was, so their reply is a bare "ok".
    const std::string_view what = words.Word();
    if (what == "frames") {
        bot.Play(Last(words, &Words::Count));
    } else if (what == "menu") {
        words.End();
        bot.ClearMenu();
    } else if (what == "run" || what == "endless") {
        words.End();
        const RunResult run = bot.Run(what == "run" ? RunKind::Chapter : RunKind::Endless);
        answer = {{"outcome", NameOf(run.Outcome)}, {"room", run.Room}, {"frames", run.Frames}};
    } else if (what == "campaign") {
        words.End();
        const CampaignResult campaign = bot.Campaign();
        answer = {{"outcome", NameOf(campaign.Outcome)},
                  {"runs", campaign.Runs()},
                  {"chapters", campaign.ChapterRuns}};
    } else {
        throw DriveError(fmt::format("the bot does not know \"{}\"", what));
    }
}

std::string Line(const Json& answer) {
    // An indent of -1 keeps the answer on one line, line breaks in texts being escaped. Invalid
    // UTF-8 is replaced, as `dump` would otherwise throw on it.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

// A row of the command table. `Run` is a plain function pointer, so its lambdas capture nothing
// and reach the interpreter through `self`. Empty `Arguments` also tell `Execute` to check that
// the line ends after the name.
struct Interpreter::Command {
    std::string_view Name;
    std::string_view Arguments;
    std::string_view Help;
    /// What it puts into `answer` goes beside "ok".
    void (*Run)(Interpreter& self, Words& words, Json& answer);
};

const std::vector<Interpreter::Command>& Interpreter::Commands() {
    // Built once, at the first call. `Execute` compares iterators from separate calls, which works
    // only because they all return this same vector.
    static const std::vector<Command> commands = {
        {"frames", "N", "runs N frames; the wall clock moves with them",
         [](Interpreter& self, Words& words, Json&) { self.m_Driver.Frames(Last(words, &Words::Count)); }},
        {"clock", "SECONDS", "moves the wall clock, also backwards",
         [](Interpreter& self, Words& words, Json&) {
             self.m_Driver.MoveClock(Last(words, &Words::Number));
         }},
        {"tap", "X Y | NAME", "taps a pixel, or the element whose path ends so; takes two frames",
         [](Interpreter& self, Words& words, Json&) { Tap(self.m_Driver, words); }},
        {"press", "X Y", "puts the finger down, in pixels from the top left",
         [](Interpreter& self, Words& words, Json&) { self.m_Driver.Press(Last(words, &Words::Point)); }},
        {"move", "X Y", "moves the finger",
         [](Interpreter& self, Words& words, Json&) { self.m_Driver.Move(Last(words, &Words::Point)); }},
        {"release", "", "lifts the finger",
         [](Interpreter& self, Words&, Json&) { self.m_Driver.Release(); }},
        {"ui", "", "the visible texts and controls",
         [](Interpreter& self, Words&, Json& answer) { answer = Report::Ui(self.m_Driver); }},
        {"world", "", "the procedure, forms, room, hero and entities",
         [](Interpreter& self, Words&, Json& answer) { answer = Report::World(self.m_Driver); }},
        {"get", "KEY", "a value of the save",
         [](Interpreter&, Words& words, Json& answer) { answer = Report::Setting(words.Rest()); }},
        {"log", "", "events, sounds, analytics, toasts and errors since the last call",
         [](Interpreter& self, Words&, Json& answer) { answer = Report::Log(self.m_Driver); }},
        {"screenshot", "FILE", "a PNG of what a player would see",
         [](Interpreter& self, Words& words, Json&) { Screenshot(self.m_Driver, words.Rest()); }},
        {"stats", "", "timings since the last call, one drawn frame, and what is alive",
         [](Interpreter& self, Words&, Json& answer) { answer = Report::Stats(self.m_Driver); }},
        {"start", "chapter | endless",
         "taps that button of the menu and runs until the loading form has closed",
         [](Interpreter& self, Words& words, Json&) {
             self.m_Driver.Start(KindOfRun(Last(words, &Words::Word)));
         }},
        {"spawn", "ROW X Z", "a summoned monster of that row, with multipliers of 1",
         [](Interpreter& self, Words& words, Json& answer) {
             // The row is read in a statement of its own because C++ does not fix the order in
             // which a call's arguments are evaluated. In `spawn 12 3 -4` the point might
             // otherwise be read before the row.
             const int row = words.Count();
             answer["id"] = Battle::Spawn(self.m_Driver, row, Last(words, &Words::Point)).Id();
         }},
        {"learn", "SKILL", "a skill, as if chosen; takes a frame",
         [](Interpreter& self, Words& words, Json&) {
             Battle::Learn(Last(words, &Words::Count));
             self.m_Driver.Frames(1);
         }},
        {"bot", "frames N | menu | run | endless | campaign",
         "the bot plays N frames, until the menu's start button takes taps, a chapter or endless run back to "
         "the menu, or all ten chapters",
         [](Interpreter& self, Words& words, Json& answer) { Play(self.m_Bot, words, answer); }},
        {"monkey", "N", "N frames of random taps, drags and clock jumps",
         [](Interpreter& self, Words& words, Json&) { self.m_Monkey.Play(Last(words, &Words::Count)); }},
        {"quit", "", "a normal quit; so is the end of the input",
         [](Interpreter& self, Words&, Json&) { self.m_Quit = true; }},
    };
    return commands;
}

std::string Interpreter::Execute(std::string_view line) {
    try {
        Words words(line);
        const std::string_view name = words.Word();
        const auto command = std::find_if(Commands().begin(), Commands().end(),
                                          [name](const Command& other) { return other.Name == name; });
        if (command == Commands().end())
            throw DriveError(fmt::format("there is no command \"{}\"", name));
        // Commands without arguments do not look at `words`, so the check is made here, before
        // anything runs. The others read their own arguments.
        if (command->Arguments.empty())
            words.End();
        // Starts as an empty object so that a command with nothing to report still merges.
        // `update` throws unless it is given an object, so a report that replaces this must be one
        // as well. Its keys win over those already there, so a detail named "ok" would overwrite
        // the true.
        Json details = Json::object();
        command->Run(*this, words, details);
        Json answer = {{"ok", true}};
        answer.update(details);
        return Line(answer);
    } catch (const DriveError& error) {
        return Failure(error.what());
    }
}

std::string Interpreter::Failure(std::string_view error) {
    // Goes through `Line` too, since the error may quote the input, whatever bytes that held.
    return Line({{"ok", false}, {"error", error}});
}

std::string Interpreter::Usage() {
    std::string usage = "Commands, one a line on standard input, each answered by one line of JSON:";
    // The name and arguments are joined first so that they are padded together to 27 characters. A
    // longer pair, such as that of `bot`, is not cut but pushes its help to the right.
    for (const Command& command : Commands())
        usage +=
            fmt::format("\n  {:<27} {}", fmt::format("{} {}", command.Name, command.Arguments), command.Help);
    return usage;
}

} // namespace Kavren
