#pragma once

#include "battle/entity/entity_data.h"

namespace Kavren {

enum class EntityType { Player, Enemy, PlayerBullet, EnemyBullet, SkillItem, BossEnemy, EliteEnemy };

/// The base of everything shown in a battle. Showing it places it where its data says, with clean trails.
/// A subclass that overrides `OnInit` or `OnShow` calls this one first.
class Entity : public EntityLogic {
public:
    void OnInit() override;
    void OnShow(const std::shared_ptr<ShowData>& data) override;

    /// Its node is gone from the scene at once, but the object stays readable for the rest of the frame.
    void Hide();
    Vec3 Position() const { return GetNode().Position(); }
    /// Switches its trails on and forgets their paths.
    void ResetTrail();

    std::shared_ptr<EntityData> m_EntityData;
    Kavren::EntityType EntityType = Kavren::EntityType::Player;

protected:
    /// The data of this show as the subclass knows it to be.
    template <class Data>
    std::shared_ptr<Data> DataAs() const {
        return std::static_pointer_cast<Data>(m_EntityData);
    }

    std::vector<class TrailRenderer*> trs;
};

} // namespace Kavren
