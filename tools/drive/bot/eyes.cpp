#include "drive/bot/eyes.h"

#include "monsters/monster_logic.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "shell/game_entry.h"

#include <algorithm>

namespace Kavren {

namespace {

constexpr float kHeroRadius = 0.45f;
/// A monster's body hurts this far beyond its collider.
constexpr float kTouchReach = 1.05f;
/// Anything faster has not flown there but been put there.
constexpr float kTopSpeed = 60;

/// What the markers on the floor announce, by their rows of the Entity table.
struct Warning {
    int TypeId;
    float Radius;
    /// A strip along its forward, as long as its scale says; otherwise a circle.
    bool IsStrip;
};
constexpr std::array<Warning, 4> kWarnings = {
    {{40011, 0.7f, true}, {40012, 1.3f, false}, {40013, 1.3f, false}, {40015, 1.5f, true}}};

/// How near a bullet's centre may come, for those that are not small.
float ReachOf(std::string_view bulletClass) {
    if (bulletClass == "Bullet4012")
        return 1 + kHeroRadius;
    if (bulletClass == "Bullet5001_1" || bulletClass == "Bullet5002" || bulletClass == "Bullet5004")
        return 0.75f + kHeroRadius;
    return 0.1f + kHeroRadius;
}

Rect Footprint(const Collider& collider) {
    const Bounds bounds = collider.WorldBounds();
    return {OnFloor(bounds.Min), OnFloor(bounds.Max)};
}

bool SameRects(const std::vector<Rect>& a, const std::vector<Rect>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const Rect& x, const Rect& y) { return x.Min == y.Min && x.Max == y.Max; });
}

} // namespace

Sight Eyes::Glance(float seconds) {
    m_Seconds = seconds;
    std::swap(m_Places, m_LastPlaces);
    m_Places.clear();
    Sight sight;
    for (const EntityLogic* entity : GameEntry::Entity().All())
        Notice(*entity, sight);
    for (const Handle<Collider>& gear : m_Gears)
        if (gear && gear->IsLive())
            sight.Threats.push_back(Track(Threat::Kind::Trap, gear->GetNode(),
                                          Footprint(*gear).Size().x / 2 + kHeroRadius + 0.1f));
    return sight;
}

void Eyes::Notice(const EntityLogic& logic, Sight& sight) {
    const auto* entity = dynamic_cast<const Entity*>(&logic);
    if (!entity)
        return;
    const Node& node = entity->GetNode();
    if (const auto* monster = dynamic_cast<const MonsterLogic*>(entity)) {
        // One that has not dropped in yet is announced by a glow on the floor.
        const float radius = Footprint(*monster->m_Collider).Size().x / 2;
        Threat body = Track(Threat::Kind::Monster, node, radius + kTouchReach);
        // Monsters stop and turn too often to be trusted with their whole speed.
        body.Velocity *= 0.7f;
        sight.Threats.push_back(body);
        sight.Targets.push_back(OnFloor(body.Position));
        sight.MonsterHp += monster->m_MonsterData->Hp;
    } else if (!node.ActiveInHierarchy()) {
        return;
    } else if (entity->EntityType == EntityType::EnemyBullet) {
        // Of this one, only the inner part flies.
        const Node& flying = entity->ClassName() == "Bullet4016" ? node.Child(0) : node;
        sight.Threats.push_back(Track(Threat::Kind::Bullet, flying, ReachOf(entity->ClassName())));
    } else {
        for (const Warning& warning : kWarnings)
            if (warning.TypeId == entity->m_EntityData->m_TypeId)
                sight.Threats.push_back(
                    {Threat::Kind::Warning, node.Position(), kZero, warning.Radius,
                     OnFloor(node.Forward()) * (warning.IsStrip ? node.LocalScale().z : 0)});
    }
}

Threat Eyes::Track(Threat::Kind kind, const Node& node, float radius) {
    const Vec3 position = m_Places[&node] = node.DrawPosition();
    const auto last = m_LastPlaces.find(&node);
    const Vec3 velocity = last == m_LastPlaces.end() ? kZero : (position - last->second) / m_Seconds;
    return {kind, position, length(OnFloor(velocity)) > kTopSpeed ? kZero : velocity, radius};
}

void Eyes::Survey() {
    FloorPlan::Layout layout;
    m_Gears.clear();
    m_Exit.reset();
    Survey(Scene::Root(), layout);
    if (SameRects(layout.Solids, m_Layout.Solids) && SameRects(layout.Traps, m_Layout.Traps))
        return;
    m_Layout = layout;
    m_Floor = FloorPlan(std::move(layout));
}

void Eyes::Survey(const Node& node, FloorPlan::Layout& layout) {
    const std::string& tag = node.Tag();
    if (Collider* collider = tag.empty() ? nullptr : node.Get<Collider>(); collider && collider->IsLive()) {
        if (tag == "Wall" || tag == "Block")
            layout.Solids.push_back(Footprint(*collider));
        else if (tag == "Needle")
            layout.Traps.push_back(Footprint(*collider));
        else if (tag == "Gear")
            m_Gears.emplace_back(collider);
        else if (tag == "PassPoint")
            m_Exit = Footprint(*collider).Center();
    }
    for (int i = 0; i < node.ChildCount(); ++i)
        if (const Node& child = node.Child(i); child.ActiveSelf() && !child.GetRect())
            Survey(child, layout);
}

} // namespace Kavren
