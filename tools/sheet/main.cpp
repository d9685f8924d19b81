/*
 * Draws named subjects offscreen and joins the pictures into one PNG. Describe binds the command
 * line to Options, PlanShots multiplies the subjects by states and times into a list of shots, and
 * DrawSheet stages, draws and copies them one after another. The shots share one context and one
 * renderer, and a stage is destroyed before the next is built.
 */
#include "platform/components.h"
#include "platform/core/files.h"
#include "platform/host/headless/offscreen_context.h"
#include "platform/render/renderer.h"
#include "platform/scene/camera.h"
#include "sheet/stage.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace Kavren::Sheet {
namespace {

// The values here are the defaults, since an option that is not given leaves its field alone.
struct Options {
    std::vector<std::string> Names;
    std::string Output = "sheet.png";
    std::vector<int> States{0};
    std::vector<float> Times{0.25f};
    int Columns = 6;
    /// The width of a picture; 0 leaves it to the view.
    int Cell = 0;
    Setup Staging;
};

// These views have the shape of a phone's screen, and their pictures carry no name.
bool IsWholeScreen(Angle angle) {
    return angle == Angle::Arena || angle == Angle::Ui;
}

// A cast is what stands in one picture. The arena puts all subjects into a single cast; the other
// views, the form view included, give each subject its own. Two casts with two states and three
// times make 12 shots, ordered by cast, then state, then time.
std::vector<Shot> PlanShots(const Options& options) {
    const bool together = options.Staging.From == Angle::Arena;
    std::vector<std::vector<Subject>> casts;
    for (const std::string& name : options.Names) {
        for (const Subject& subject : FindSubjects(name)) {
            if (casts.empty() || !together)
                casts.emplace_back();
            casts.back().push_back(subject);
        }
    }

    std::vector<Shot> shots;
    for (const std::vector<Subject>& cast : casts) {
        for (const int state : options.States) {
            for (const float time : options.Times) {
                std::string caption =
                    IsWholeScreen(options.Staging.From) ? "" : Split(cast[0].Name, '/').back();
                // State and time are told only where they vary, since otherwise they are the same
                // in the whole sheet.
                if (options.States.size() > 1)
                    caption += fmt::format("  state {}", state);
                if (options.Times.size() > 1)
                    caption += fmt::format("  {} s", time);
                shots.push_back({cast, state, time, caption});
            }
        }
    }
    return shots;
}

void DrawSheet(const Options& options) {
    const std::vector<Shot> shots = PlanShots(options);
    const bool tall = IsWholeScreen(options.Staging.From);
    const int width = options.Cell > 0 ? options.Cell : tall ? 540 : 256;
    // A width of 540 gives a height of 960; close-ups are square.
    const int height = tall ? width * 16 / 9 : width;
    const int count = static_cast<int>(shots.size());
    // Fewer shots than columns would leave empty space at the right.
    const int columns = std::min(options.Columns, count);

    // The context comes before the renderer, which draws in it, and being declared first it is
    // also destroyed last.
    const OffscreenContext context(width, height);
    Renderer renderer;
    const Rect screen{Vec2(0), Vec2(width, height)};
    Screen::Set(screen.Size(), screen);
    RegisterPlatformComponents();

    // The number of rows is rounded up: 7 shots in 6 columns give (7 + 5) / 6 = 2.
    Bitmap sheet(columns * width, (count + columns - 1) / columns * height);
    for (int i = 0; i < count; ++i) {
        Node& stage = Stage(shots[i], options.Staging);
        const DrawStats stats = renderer.Draw(screen.Size(), screen);
        const Bitmap picture = renderer.ReadPixels();
        // The pixels have been read by now. A stage left standing would be drawn into the next
        // picture, and its models would count when the next camera is aimed.
        stage.Destroy();
        // Copied row by row, since a row of the sheet is longer than one of the picture. With 6
        // columns, shot 7 goes to column 1 of row 1, counted from 0.
        for (int y = 0; y < height; ++y)
            std::copy_n(&picture.At(0, y), width, &sheet.At(i % columns * width, i / columns * height + y));
        if (tall)
            fmt::print("{} draw calls, {} triangles\n", stats.DrawCalls, stats.Triangles);
    }
    sheet.SavePng(options.Output);
}

void Describe(CLI::App& app, Options& options) {
    Setup& setup = options.Staging;
    // The callbacks run during parsing, after this function has returned, so they hold the map by
    // value. Only setup is held by reference, and it lives in the caller's Options.
    const std::map<std::string, Angle> angles{
        {"game", Angle::Game}, {"front", Angle::Front}, {"arena", Angle::Arena}, {"ui", Angle::Ui}};
    const auto setFloor = [&setup](const std::string& hex) {
        const std::optional<Rgba> color = Rgba::Parse(hex);
        if (!color)
            throw CLI::ValidationError("--floor", "not a colour: " + hex);
        setup.Floor = *color;
    };

    app.add_option("names", options.Names, "Templates, models or folders of them; NAME@x,z gives a place")
        ->required();
    app.add_option("-o,--output", options.Output, "The PNG to write");
    app.add_option_function<std::string>(
           "--view", [&setup, angles](const std::string& name) { setup.From = angles.at(name); },
           "game: close, from the game's angle; front; arena: all together, as in a room; ui: as a form")
        ->check(CLI::IsMember(angles));
    // Several states go into one argument, as in 0,1,2. Without the ban on extra arguments the
    // option would also swallow the names that follow it.
    app.add_option("--state", options.States, "Animator states, a picture each")
        ->delimiter(',')
        ->allow_extra_args(false);
    app.add_option("--time", options.Times, "Seconds since the start, a picture each")
        ->delimiter(',')
        ->allow_extra_args(false);
    app.add_option("--columns", options.Columns, "Pictures in a row")->check(CLI::PositiveNumber);
    app.add_option("--cell", options.Cell, "A picture's width in pixels")->check(CLI::Range(16, 2048));
    app.add_option("--span", setup.Span, "A close-up's width in units, in place of fitting the models");
    app.add_option("--turn", setup.Turn, "Degrees about y; 0 faces away from the camera");
    app.add_option("--speed", setup.Speed, "Moves the subjects forward, to show their trails");
    app.add_option("--height", setup.Height, "Lifts the subjects off the floor");
    app.add_option("-z,--camera-z", setup.CameraZ, "The arena's camera is at (0, 12, z)");
    app.add_option_function<std::string>("--floor", setFloor, "The floor's colour, RRGGBB");
    app.add_flag("--show-hidden", setup.ShowHidden, "Activates inactive nodes");
}

} // namespace
} // namespace Kavren::Sheet

int main(int argc, char** argv) {
    CLI::App app("Draws baked templates and models side by side with the game's renderer.", "kavren-sheet");
    Kavren::Sheet::Options options;
    Kavren::Sheet::Describe(app, options);
    CLI11_PARSE(app, argc, argv);
    try {
        // Assets are looked for beside the executable, so the working directory does not matter.
        // This has to be set before DrawSheet loads anything.
        Kavren::SetAssetRoot(std::filesystem::canonical("/proc/self/exe").parent_path());
        Kavren::Sheet::DrawSheet(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "kavren-sheet: {}\n", error.what());
        return 1;
    }
}
