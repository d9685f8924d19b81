/*
 * Works out world transforms on demand and smooths physics moves for drawing. Setters change local
 * values and mark the sub-tree stale; the next read of `World` recomputes the node from its parent
 * and caches the result. `MoveTo` also records how far a node went in the current physics step,
 * and `DrawPosition` takes back the part of that move not yet due, without touching the position
 * that rules read.
 */
#include "platform/core/time.h"
#include "platform/scene/node.h"
#include "platform/scene/rect_transform.h"

namespace Kavren {

namespace {
/// Further than anything travels in one step: such a move is a jump, to be shown at once.
constexpr float kLongestSmoothedMove = 2;

Vec3 AnchorPoint(const RectTransform* rect) {
    return rect ? Vec3(rect->AnchorPoint(), 0) : kZero;
}

// An axis flattened to scale 0 gives 0 instead of a division by zero.
float Unscaled(float value, float scale) {
    return scale == 0 ? 0 : value / scale;
}
} // namespace

Vec3 Node::LocalPosition() const {
    return m_Position + AnchorPoint(m_Rect);
}

void Node::SetLocalPosition(Vec3 position) {
    // `m_Position` is measured from the anchors, so this subtracts what `LocalPosition` adds.
    MoveTo(position - AnchorPoint(m_Rect));
}

void Node::MoveTo(Vec3 position) {
    const Vec3 move = position - m_Position;
    if (move == kZero)
        return;
    m_Position = position;
    InvalidateWorld();

    // Written as a negation so that a move containing NaN also counts as a jump.
    if (!(length(move) <= kLongestSmoothedMove)) {
        StopSmoothing();
    } else if (Time::InFixedStep() && m_UnsmoothedStep != Time::StepCount()) {
        // Moves within one step add up, 0.3 and then 0.2 making 0.5, while the first move of a new
        // step replaces the old sum.
        m_StepMove = m_MovedInStep == Time::StepCount() ? m_StepMove + move : move;
        m_MovedInStep = Time::StepCount();
    }
}

void Node::SetLocalRotation(Quat rotation) {
    m_Rotation = rotation;
    InvalidateWorld();
}

void Node::SetLocalScale(Vec3 scale) {
    m_Scale = scale;
    InvalidateWorld();
}

Vec3 Node::Position() const {
    return World().Position;
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(position) : position);
}

Quat Node::Rotation() const {
    return World().Rotation;
}

void Node::SetRotation(Quat rotation) {
    // The conjugate undoes the parent's rotation, as it is the inverse of a unit quaternion;
    // normalizing keeps rounding errors from building up.
    SetLocalRotation(glm::normalize(m_Parent ? glm::conjugate(m_Parent->Rotation()) * rotation : rotation));
}

Vec3 Node::WorldScale() const {
    return World().Scale;
}

Vec3 Node::TransformPoint(Vec3 local) const {
    const Placement& world = World();
    return world.Position + world.Rotation * (world.Scale * local);
}

Vec3 Node::InverseTransformPoint(Vec3 point) const {
    const Placement& world = World();
    // Undoes `TransformPoint` in reverse order: translation, rotation, then scale.
    const Vec3 scaled = glm::conjugate(world.Rotation) * (point - world.Position);
    return {Unscaled(scaled.x, world.Scale.x), Unscaled(scaled.y, world.Scale.y),
            Unscaled(scaled.z, world.Scale.z)};
}

void Node::ComputeWorld() const {
    // Reading the parent first also brings its stale flag up to date, which the last line of this
    // method relies on.
    const Placement parent = m_Parent ? m_Parent->World() : Placement{};
    m_World = {parent.Position + parent.Rotation * (parent.Scale * LocalPosition()),
               parent.Rotation * m_Rotation, parent.Scale * m_Scale, m_World.Version + 1};
    // A rectangle's anchors and size can change without notice, so nothing at or below one is kept.
    m_WorldStale = m_Rect || (m_Parent && m_Parent->m_WorldStale);
}

void Node::InvalidateWorld() {
    // Stopping here is right only while everything below a stale node is stale too.
    if (m_WorldStale)
        return;
    m_WorldStale = true;
    for (const auto& child : m_Children)
        child->InvalidateWorld();
}

Vec3 Node::DrawPosition() const {
    const std::int64_t step = Time::StepCount();
    Vec3 position = Position();
    for (const Node* node = this; node->m_Parent; node = node->m_Parent) {
        if (node->m_MovedInStep == step) {
            const Placement& space = node->m_Parent->World();
            // The move is in the parent's space, so the parent's rotation and scale turn it into a
            // world step. A quarter of the way to the next step, a move of 1 is drawn 0.75 behind.
            position -= space.Rotation * (space.Scale * node->m_StepMove) * (1 - Time::StepFraction());
        }
    }
    return position;
}

Mat4 Node::DrawMatrix() const {
    const Placement& world = World();
    Mat4 matrix = glm::mat4_cast(world.Rotation);
    for (int axis = 0; axis < 3; ++axis)
        matrix[axis] *= world.Scale[axis];
    matrix[3] = Vec4(DrawPosition(), 1);
    return matrix;
}

void Node::StopSmoothing() {
    m_MovedInStep = -1;
    // Also keeps later moves in this same step from being smoothed.
    m_UnsmoothedStep = Time::StepCount();
}

} // namespace Kavren
