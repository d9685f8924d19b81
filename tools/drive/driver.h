#pragma once

#include "drive/game_log.h"
#include "platform/host/headless/headless_host.h"

#include <functional>
#include <stdexcept>

namespace Kavren {

/// An operation that cannot be done in the game's present state. The game itself is unharmed.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A visible text or control. Its area is in pixels from the window's top left corner.
struct Element {
    Handle<Node> Target;
    std::string Path;
    Rect Area;
    std::string Text;
    bool Tappable = false;

    /// Whether the path ends in the whole node names of `name`, such as "PauseForm/Panel/Resume" or just
    /// "Resume". A "(Clone)" may be left out.
    bool Matches(std::string_view name) const;
};

struct FrameTimes {
    double Mean = 0;
    double P99 = 0;
    double Max = 0;
};

enum class RunKind { Chapter, Endless };

/// The real game on the headless host, worked by one finger. It starts at frame 0, and there can be only one
/// in a process, ever. Points are pixels from the window's top left corner.
class Driver {
public:
    /// Throws `SaveError`. This and whatever runs frames throw `AssetError`.
    explicit Driver(const HeadlessOptions& options);

    HeadlessHost& Host() { return m_Host; }
    GameLog& Log() { return m_Log; }

    void Frames(int count);
    /// Runs frames until `done`, which may hold at once. False when it does not within `maxFrames`.
    bool RunUntil(const std::function<bool()>& done, int maxFrames);
    /// The same, but giving up throws a `DriveError` that says what was waited for.
    void WaitFor(std::string_view what, const std::function<bool()>& done, int maxFrames);
    void MoveClock(double seconds);

    /// These three take effect in the next frame.
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release();
    /// Takes two frames: one pressed, one released.
    void Tap(Vec2 point);
    /// Taps the first tappable element that matches, and waits up to `maxFrames` for there to be one.
    void Tap(std::string_view name, int maxFrames = 0);
    void Drag(Vec2 from, Vec2 to, int frames);

    std::vector<Element> Elements() const;
    /// Where a shown node's rectangle is, before masks cut it; empty when it is not shown.
    Rect AreaOf(Node& node) const;
    /// The cross through the element's centre along which a tap reaches it, up to `most` pixels each way.
    Rect Reach(const Element& element, float most) const;
    /// The first visible element that matches; a tappable one if there is any.
    std::optional<Element> Find(std::string_view name) const;
    /// The class names of the open forms, oldest first.
    std::vector<std::string> Forms() const;
    bool IsOpen(std::string_view formClass) const;
    std::string_view Procedure() const { return Framework::Get().Procedures.CurrentName(); }

    /// Runs until the menu is there and no loading screen covers it.
    void WaitForMenu();
    /// Taps that start button of the menu and runs until the loading form has closed.
    void Start(RunKind kind);

    /// The logic's milliseconds a frame since the last call.
    FrameTimes TakeFrameTimes();

private:
    /// From screen pixels.
    Rect ToWindow(const Rect& area) const;

    HeadlessHost m_Host;
    GameLog m_Log{m_Host};
    std::vector<float> m_FrameMilliseconds;
};

} // namespace Kavren
