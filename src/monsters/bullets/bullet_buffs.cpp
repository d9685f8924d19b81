/*
 * Stops the hero through a flag on its data, set when a hold is added and cleared on removal; the
 * timed hold counts fixed steps and removes itself.
 */
#include "monsters/bullets/bullet_buffs.h"

#include "battle/hero/player_logic.h"
#include "platform/core/time.h"

namespace Kavren {

HoldBuff::HoldBuff(PlayerLogic& hero, int id) : BuffBase(hero, id), m_Hero(hero) {}

void HoldBuff::OnAdd() {
    m_Hero.m_PlayerData->bFrozen = true;
}

void HoldBuff::OnRemove() {
    m_Hero.m_PlayerData->bFrozen = false;
}

void MonsterBulletBuff5001::OnUpdate() {
    releasetimer += Time::kFixedStep;
    if (releasetimer >= ReleaseTime)
        m_ActorEntity.RemoveBuff(m_BuffId);
}

} // namespace Kavren
