#pragma once

#include "battle/entity/buff_base.h"
#include "battle/entity/entity.h"

namespace Kavren {

/// An entity that lives, dies and carries buffs: the hero or a monster.
class ActorEntity : public Entity {
public:
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    /// Drops the buffs without their `OnRemove`.
    void OnHide() override;

    virtual bool IsDead() const = 0;
    virtual void OnDead() = 0;

    /// Dropped, without its `OnAdd`, when the actor already holds a buff of that id.
    void AddBuff(std::shared_ptr<BuffBase> buff);
    bool HasBuff(int id) const;
    /// Harmless without such a buff.
    void RemoveBuff(int id);

private:
    void RefreshBuff();

    std::vector<std::shared_ptr<BuffBase>> m_Buffs;
};

} // namespace Kavren
