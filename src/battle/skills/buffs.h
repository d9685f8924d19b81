#pragma once

#include "battle/entity/buff_base.h"
#include "shell/events/battle_events.h"

namespace Kavren {

/// A buff on a monster that lasts five seconds of steps, one step a frame. It is never restarted.
class TimedBuff : public BuffBase {
public:
    TimedBuff(MonsterLogic& monster, int id);

    void OnUpdate() final;

protected:
    /// Every frame but the last.
    virtual void OnStep() {}

    MonsterLogic& Monster;

private:
    float releasetimer = 0;
};

/// Poison or a burn: the same damage after each second of steps, which makes four ticks.
class DamageOverTimeBuff : public TimedBuff {
public:
    /// Each tick floats a minus sign and `amountText` over the monster.
    DamageOverTimeBuff(MonsterLogic& monster, int id, float damage, const std::string& amountText,
                       Rgba color);

private:
    void OnStep() override;

    std::int64_t Damage;
    std::string m_Text;
    Rgba m_Color;
    float interval = 0;
};

/// The burn of a worn item. Burns of different ids run side by side.
class BurnBuff final : public DamageOverTimeBuff {
public:
    BurnBuff(MonsterLogic& monster, int id, float damage);
};

/// Weaken: from the third hit on, each hit takes a little off the monster's weapon, up to a limit. What it
/// has taken stays off when the buff ends.
class EquipmentSkillBuff8104 final : public TimedBuff {
public:
    static constexpr int kId = 8104;

    EquipmentSkillBuff8104(MonsterLogic& monster, float upperLimit)
        : TimedBuff(monster, kId), UpperLimitReducePrecent(upperLimit) {}

    void OnAdd() override;

private:
    void OnAttackActorSuccess(const OnAttackActorEvent& event);

    float UpperLimitReducePrecent;
    float CurReducePrecent = 0;
    /// Not counting the hit that added the buff.
    int HittedTimes = 0;
};

} // namespace Kavren
