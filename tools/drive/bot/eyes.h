#pragma once

#include "drive/bot/floor_plan.h"
#include "drive/bot/sight.h"
#include "platform/core/handle.h"

#include <optional>
#include <unordered_map>

namespace Kavren {

class Collider;
class EntityLogic;
class Node;

/// Turns the battle into what a player would make of its picture. It only reads the game.
class Eyes {
public:
    /// Speeds are judged from the glance `seconds` before.
    Sight Glance(float seconds);
    /// Looks at walls, blocks, traps and the door, which rarely change.
    void Survey();

    FloorPlan& Floor() { return m_Floor; }
    std::optional<Vec2> Exit() const { return m_Exit; }

private:
    void Survey(const Node& node, FloorPlan::Layout& layout);
    void Notice(const EntityLogic& entity, Sight& sight);
    Threat Track(Threat::Kind kind, const Node& node, float radius);

    FloorPlan::Layout m_Layout;
    FloorPlan m_Floor;
    std::optional<Vec2> m_Exit;
    std::vector<Handle<Collider>> m_Gears;

    float m_Seconds = 0;
    std::unordered_map<const Node*, Vec3> m_Places;
    std::unordered_map<const Node*, Vec3> m_LastPlaces;
};

} // namespace Kavren
