/*
 * Builds the node tweens on `Tween::Run`, handing it functions that turn the eased fraction into a
 * position, scale or rotation. Plain changes go through `Toward`; `Jump` and `ShakeRotation` shape
 * their own paths and therefore run on linear time. The functions hold the node by reference,
 * which works because the node is also the owner that a tween checks before it calls them.
 */
#include "platform/scene/node.h"
#include "platform/scene/rect_transform.h"
#include "platform/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Kavren {

namespace {
/// Calls `write` with the values from what `read` gives at the first move up to `target`.
template <class Value, class Read, class Write>
Tween Toward(Node& node, Value target, float seconds, Read read, Write write) {
    return Tween::Run(node, seconds, [=, &node, from = std::optional<Value>()](float t) mutable {
        if (!from)
            from = std::invoke(read, node);
        // The mix is not clamped, so an overshooting ease passes the target: from 0 to 2, a
        // fraction of 1.1 writes 2.2.
        std::invoke(write, node, glm::mix(*from, target, t));
    });
}
} // namespace

Tween Tween::Move(Node& node, Vec3 position, float seconds) {
    return Toward(node, position, seconds, &Node::Position, &Node::SetPosition);
}

// Reads the position afresh on each call, so another tween may move the node sideways meanwhile.
Tween Tween::MoveY(Node& node, float y, float seconds) {
    return Toward(
        node, y, seconds, [](const Node& moved) { return moved.Position().y; },
        [](Node& moved, float height) { moved.SetPosition(Flat(moved.Position()) + kUp * height); });
}

Tween Tween::LocalMove(Node& node, Vec3 position, float seconds) {
    return Toward(node, position, seconds, &Node::LocalPosition, &Node::SetLocalPosition);
}

Tween Tween::AnchoredMove(Node& node, Vec2 position, float seconds) {
    return Toward(
        node, position, seconds,
        [](const Node& moved) { return moved.Require<RectTransform>().AnchoredPosition(); },
        [](Node& moved, Vec2 point) { moved.Require<RectTransform>().SetAnchoredPosition(point); });
}

Tween Tween::Scale(Node& node, Vec3 scale, float seconds) {
    return Toward(node, scale, seconds, &Node::LocalScale, &Node::SetLocalScale);
}

Tween Tween::Jump(Node& node, Vec3 position, float height, int jumps, float seconds) {
    const auto fly = [=, &node, from = std::optional<Vec3>()](float t) mutable {
        if (!from)
            from = node.Position();
        // With two jumps, t = 0.25 gives an arc of 0.5 and the full height, since 4 * 0.5 * 0.5 is
        // 1. At t = 1 the arc is 0, so the node lands on the target.
        const float arc = glm::fract(t * static_cast<float>(jumps));
        node.SetPosition(glm::mix(*from, position, t) + kUp * (4 * height * arc * (1 - arc)));
    };
    return Run(node, seconds, fly).SetEase(Ease::Linear);
}

Tween Tween::ShakeRotation(Node& node, float seconds, float degrees) {
    constexpr float kSwingsPerSecond = 10;
    // Whole swings bring the sine back to zero at the end: 0.25 seconds make 2.5, rounded to 3.
    const float swings = std::max(1.f, std::round(seconds * kSwingsPerSecond));
    // Turning by the change alone lets shakes overlap and still add up to nothing.
    const auto nod = [=, &node, applied = 0.f](float t) mutable {
        // The last call uses an exact 0, so it takes back whatever turn is still applied.
        const float angle = t < 1 ? degrees * std::sin(t * swings * glm::two_pi<float>()) : 0;
        node.SetLocalRotation(glm::normalize(node.LocalRotation() * Euler({angle - applied, 0, 0})));
        applied = angle;
    };
    return Run(node, seconds, nod).SetEase(Ease::Linear);
}

} // namespace Kavren
