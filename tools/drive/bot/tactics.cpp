#include "drive/bot/tactics.h"

#include <algorithm>

namespace Kavren {

namespace {

constexpr int kDirections = 16;
constexpr int kSteps = 12;
constexpr float kStepSeconds = 0.07f;
constexpr std::array kDashSteps = {2, 5, kSteps};
/// Bullets above this fly over the hero.
constexpr float kHeroHeight = 2;
/// A miss by less than this still worries the bot.
constexpr float kUnease = 0.3f;

// Costs, in units of the distance still to be walked.
constexpr float kTrapCost = 25;
/// The gun needs a moment to start again, so any dash costs more than its own time.
constexpr float kInterruptionCost = 1.5f;
constexpr float kMovingCost = 0.15f;
constexpr float kTurningCost = 0.05f;
constexpr float kCorneredCost = 0.6f;

float CostOf(Threat::Kind kind) {
    switch (kind) {
    case Threat::Kind::Bullet:
        return 40;
    case Threat::Kind::Trap:
        return kTrapCost;
    default:
        // These last, so they are met in many steps.
        return 7;
    }
}

float DistanceToLine(Vec2 point, Vec2 start, Vec2 extent) {
    const float along = dot(point - start, extent) / std::max(dot(extent, extent), 1e-6f);
    return distance(point, start + extent * std::clamp(along, 0.f, 1.f));
}

/// The cost of going from `from` to `to` in the step that starts `seconds` after the threat was seen.
float Danger(const Threat& threat, Vec2 from, Vec2 to, float seconds) {
    const Vec3 at = threat.Position + threat.Velocity * seconds;
    if (threat.Is == Threat::Kind::Bullet &&
        std::min(at.y, at.y + threat.Velocity.y * kStepSeconds) > kHeroHeight)
        return 0;
    // A fast bullet passes between two steps, so its whole way counts, as the hero sees it move.
    const Vec2 sweep = OnFloor(threat.Velocity) * kStepSeconds - (to - from);
    const float gap = DistanceToLine(from, OnFloor(at), threat.Extent == Vec2(0) ? sweep : threat.Extent);
    if (gap >= threat.Radius + kUnease)
        return 0;
    // Deeper is worse, which shows the way out of a threat that cannot be avoided altogether.
    const float weight =
        gap < threat.Radius ? 2 - gap / threat.Radius : 0.15f * (1 - (gap - threat.Radius) / kUnease);
    return CostOf(threat.Is) * weight;
}

/// How many of the ways out of a spot are shut.
float Cornered(const FloorPlan& floor, Vec2 point) {
    float shut = 0;
    for (const Vec2 way : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)})
        shut += floor.Fits(point + way * 0.8f) && !floor.IsTrapped(point + way * 0.8f) ? 0.f : 1.f;
    return shut;
}

struct Trial {
    float Danger = 0;
    float Cost = 0;
};

Trial Try(const Situation& situation, Vec2 direction, int dashSteps) {
    const FloorPlan& floor = situation.Floor;
    const Vec2 stride = direction * situation.Speed * kStepSeconds;
    Trial trial;
    Vec2 at = situation.Hero;
    for (int step = 0; step < kSteps; ++step) {
        const Vec2 next = step < dashSteps ? floor.Walk(at, stride) : at;
        float danger = floor.IsTrapped(next) && !situation.Travelling ? kTrapCost / 4 : 0;
        for (const Threat& threat : situation.Seen.Threats)
            danger += Danger(threat, at, next, situation.SightAge + static_cast<float>(step) * kStepSeconds);
        // What is far ahead is less certain, and there is time to think again.
        trial.Danger += danger * (1 - 0.06f * static_cast<float>(step));
        if (situation.Travelling)
            trial.Cost +=
                floor.DistanceToGoal(next) / 3 + (floor.IsTrapped(next) && next != at ? kTrapCost : 0);
        at = next;
    }
    trial.Cost += trial.Danger + kTurningCost * distance(direction, situation.Heading);
    if (!situation.Travelling) {
        trial.Cost += kCorneredCost * Cornered(floor, at) + kMovingCost * static_cast<float>(dashSteps);
        if (dashSteps > 0 && situation.Heading == Vec2(0))
            trial.Cost += kInterruptionCost;
    }
    return trial;
}

} // namespace

Vec2 ChooseDirection(const Situation& situation) {
    Trial best = Try(situation, Vec2(0), 0);
    if (best.Danger == 0 && !situation.Travelling)
        return Vec2(0);
    Vec2 choice(0);
    for (int i = 0; i < kDirections; ++i) {
        const Vec2 direction = OnFloor(Heading(360.f * static_cast<float>(i) / kDirections));
        for (const int dashSteps : kDashSteps) {
            if (const Trial trial = Try(situation, direction, dashSteps); trial.Cost < best.Cost) {
                best = trial;
                choice = direction;
            }
        }
    }
    return choice;
}

} // namespace Kavren
