#pragma once

#include "platform/core/handle.h"
#include "platform/core/math.h"

#include <functional>
#include <memory>
#include <vector>

namespace Kavren {

class Node;

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    InOutCubic,
    OutQuart,
    OutQuint,
    InOutSine,
    InBack,
    OutBack,
    InElastic,
    OutElastic,
    OutBounce
};

/// The eased fraction for `t` from 0 to 1; the back and elastic curves overshoot on the way.
float Eased(Ease ease, float t);

/// A change over time that is already running; this is only a remote control for it and may be dropped. A
/// tween ends silently with its owner, runs on real time unless told otherwise, and eases out-quad. It reads
/// its starting value when it begins to move, after any delay.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;

    /// Calls `apply` every frame with the eased fraction, the last time with 1.
    static Tween Run(Object& owner, float seconds, std::function<void(float)> apply);
    /// Calls `callback` once, after `seconds`.
    static Tween Delay(Object& owner, float seconds, Callback callback);

    static Tween Move(Node& node, Vec3 position, float seconds);
    static Tween MoveY(Node& node, float y, float seconds);
    static Tween LocalMove(Node& node, Vec3 position, float seconds);
    static Tween AnchoredMove(Node& node, Vec2 position, float seconds);
    static Tween Scale(Node& node, Vec3 scale, float seconds);
    /// A level move at even speed with `jumps` arcs of the given height on top of it.
    static Tween Jump(Node& node, Vec3 position, float height, int jumps, float seconds);
    /// Nods it up and down by as much as `degrees`, and leaves it turned as it was.
    static Tween ShakeRotation(Node& node, float seconds, float degrees);

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    /// Makes it stand still while the time scale is 0.
    Tween& OnGameTime();
    Tween& OnStart(Callback callback);
    Tween& OnComplete(Callback callback);
    /// Stops it where it is, without completing.
    void Kill();
    bool IsRunning() const;

    /// For the frame loop. Tweens advance in creation order; one made in this call waits for the next.
    static void UpdateAll();
    static int Count();

private:
    struct State;

    static std::vector<std::shared_ptr<State>>& States();

    std::weak_ptr<State> m_State;
};

/// Steps one after another in real time: `Sequence(*this).Wait(1).Call(open).Wait(0.2f).Call(glow);`. Steps
/// due in the same frame run in the order given, and all end with the owner.
class Sequence {
public:
    explicit Sequence(Object& owner) : m_Owner(owner) {}

    Sequence& Wait(float seconds) {
        m_Seconds += seconds;
        return *this;
    }
    Sequence& Call(Tween::Callback callback) {
        Tween::Delay(m_Owner, m_Seconds, std::move(callback));
        return *this;
    }

private:
    Object& m_Owner;
    float m_Seconds = 0;
};

} // namespace Kavren
