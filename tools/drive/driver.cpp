/*
 * Runs the game frame by frame and works it through its UI. Waiting is built in layers: `Frames`
 * runs and times frames, `RunUntil` repeats it up to a limit, and `WaitFor` turns giving up into a
 * `DriveError`; named taps and `Start` rest on these. Points are converted from window to screen
 * pixels on their way in, and areas back again on their way out.
 */
#include "drive/driver.h"

#include "platform/scene/scene.h"
#include "platform/ui/ui_system.h"
#include "shell/game_entry.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <utility>

namespace Kavren {

namespace {

constexpr int kLoadingFrames = 600;

// Searches again after each removal, so a path with several cloned nodes loses all the marks.
std::string WithoutClones(std::string path) {
    constexpr std::string_view kClone = "(Clone)";
    for (std::size_t at; (at = path.find(kClone)) != std::string::npos;)
        path.erase(at, kClone.size());
    return path;
}

std::string ClassNameOf(const FormLogic& form) {
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(form).name(), nullptr, nullptr, nullptr), std::free);
    // "Kavren::MenuForm" becomes "MenuForm". Without a colon `rfind` gives `npos`, and adding 1
    // wraps it to 0, which keeps the whole name.
    const std::string name = demangled.get();
    return name.substr(name.rfind(':') + 1);
}

} // namespace

bool Element::Matches(std::string_view name) const {
    // The slash put before both sides makes the match start at a node's name: "Resume" fits
    // "Panel/Resume" but not "Panel/AutoResume".
    return WithoutClones('/' + Path).ends_with(WithoutClones('/' + std::string(name)));
}

Driver::Driver(const HeadlessOptions& options) : m_Host(options) {
    GameEntry::Boot();
}

void Driver::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        m_Host.Frame();
        const std::chrono::duration<float, std::milli> taken = std::chrono::steady_clock::now() - start;
        m_FrameMilliseconds.push_back(taken.count());
    }
}

bool Driver::RunUntil(const std::function<bool()>& done, int maxFrames) {
    // The condition is checked before each frame and once more after the last. With `maxFrames` 0
    // it is checked once and no frame runs.
    for (int frame = 0; !done(); ++frame) {
        if (frame >= maxFrames)
            return false;
        Frames(1);
    }
    return true;
}

void Driver::WaitFor(std::string_view what, const std::function<bool()>& done, int maxFrames) {
    if (!RunUntil(done, maxFrames))
        throw DriveError(fmt::format("waited {} frames in vain for {} (in {}; forms: {})", maxFrames, what,
                                     Procedure(), fmt::join(Forms(), ", ")));
}

void Driver::MoveClock(double seconds) {
    m_Host.MoveClock(std::chrono::milliseconds(RoundHalfEven(seconds * 1000)));
}

void Driver::Press(Vec2 point) {
    Ui::Press(m_Host.ToScreen(point));
}

void Driver::Move(Vec2 point) {
    Ui::Move(m_Host.ToScreen(point));
}

void Driver::Release() {
    Ui::Release();
}

void Driver::Tap(Vec2 point) {
    // The frame between the two matters: a press and a release both take effect in the next frame,
    // so without it they would fall into the same one.
    Press(point);
    Frames(1);
    Release();
    Frames(1);
}

void Driver::Tap(std::string_view name, int maxFrames) {
    std::optional<Element> found;
    const auto isTappable = [&] {
        // Kept outside the lambda, as the last result gives the place to tap or, after giving up,
        // tells a covered element from a missing one.
        found = Find(name);
        return found && found->Tappable;
    };
    if (!RunUntil(isTappable, maxFrames))
        throw DriveError(fmt::format("\"{}\" is {} (forms: {})", name,
                                     found ? "covered or takes no taps" : "not on the screen",
                                     fmt::join(Forms(), ", ")));
    Tap(found->Area.Center());
}

void Driver::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    Frames(1);
    // Counting from 1 makes the last move land exactly on `to`: with 4 frames the finger is at 25,
    // 50, 75 and 100 percent of the way. With 0 frames it never leaves `from`.
    for (int frame = 1; frame <= frames; ++frame) {
        Move(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Frames(1);
    }
    Release();
    Frames(1);
}

Rect Driver::ToWindow(const Rect& area) const {
    // Screen y grows upward and window y downward, so the top left corner comes from the smallest
    // x and the largest y. Converting `Min` and `Max` directly would turn the rectangle upside
    // down.
    return {m_Host.ToWindow({area.Min.x, area.Max.y}), m_Host.ToWindow({area.Max.x, area.Min.y})};
}

std::vector<Element> Driver::Elements() const {
    std::vector<Element> elements;
    for (UiElement& element : Ui::Elements()) {
        elements.push_back({element.Target, element.Target->Path(), ToWindow(element.Area),
                            std::move(element.Content), element.Tappable});
    }
    return elements;
}

Rect Driver::AreaOf(Node& node) const {
    return ToWindow(Ui::AreaOf(node));
}

Rect Driver::Reach(const Element& element, float most) const {
    return element.Target ? ToWindow(Ui::Reach(*element.Target, most)) : Rect{};
}

std::optional<Element> Driver::Find(std::string_view name) const {
    std::optional<Element> first;
    for (Element& element : Elements()) {
        if (!element.Matches(name))
            continue;
        // A tappable match ends the search at once, even when an earlier match takes no taps; that
        // earlier one is returned only if no tappable one follows.
        if (element.Tappable)
            return std::move(element);
        if (!first)
            first = std::move(element);
    }
    return first;
}

std::vector<std::string> Driver::Forms() const {
    std::vector<std::string> names;
    for (const FormLogic* form : Framework::Get().Forms.All())
        names.push_back(ClassNameOf(*form));
    return names;
}

bool Driver::IsOpen(std::string_view formClass) const {
    const std::vector<std::string> names = Forms();
    return std::find(names.begin(), names.end(), formClass) != names.end();
}

void Driver::WaitForMenu() {
    WaitFor(
        "the menu",
        [this] { return IsOpen("MenuForm") && !IsOpen("LoadingForm") && !Scene::Find("EnterGameLoading"); },
        kLoadingFrames);
}

void Driver::Start(RunKind kind) {
    constexpr int kPatience = 120;
    WaitForMenu();
    if (kind == RunKind::Chapter) {
        Tap("StartButton", kPatience);
    } else {
        Tap("EndlessTab", kPatience);
        Tap("EndlessStartButton", kPatience);
    }
    // The loading form must be seen to open first. Otherwise the next wait could be over at once,
    // before loading had begun.
    WaitFor(
        "the run to start", [this] { return IsOpen("LoadingForm"); }, kPatience);
    WaitFor(
        "the loading form to close", [this] { return !IsOpen("LoadingForm"); }, kLoadingFrames);
}

FrameTimes Driver::TakeFrameTimes() {
    std::vector<float> times = std::exchange(m_FrameMilliseconds, {});
    if (times.empty())
        return {};
    std::sort(times.begin(), times.end());
    // The index is below the size for any sample that is not empty. Of 200 sorted times it picks
    // index 198, the second longest; with 100 or fewer it picks the longest.
    return {std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size()),
            times[times.size() * 99 / 100], times.back()};
}

} // namespace Kavren
