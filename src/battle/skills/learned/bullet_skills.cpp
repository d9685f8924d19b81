#include "battle/skills/learned/bullet_skills.h"

#include "shell/game_entry.h"

namespace Kavren {

namespace {
/// The shot that reaches this percentage still counts in full, so the bonus may end above it.
constexpr int kFightMasterLimit = 60;
} // namespace

void Skill13::Begin() {
    Hero().bAnger = true;
}

void Skill13::UpdateSkill(float) {
    PlayerData& hero = Hero();
    hero.AngerExtraAtkValue = RoundHalfEven(static_cast<float>(hero.maxHpValue - hero.HpValue) * Share());
}

void Skill21::Begin() {
    GameEntry::Event().Subscribe(this, &Skill21::OnShot);
    GameEntry::Event().Subscribe(this, &Skill21::OnUnderAttack);
}

void Skill21::OnShot(const UpdateShootTimeEvent&) {
    PlayerData& hero = Hero();
    // In whole percents: six tenths summed in single precision fall just short, and would allow a seventh.
    if (RoundHalfEven(hero.CccumulatePre * 100) >= kFightMasterLimit)
        return;
    hero.CccumulatePre += Share();
    hero.FightMasterExtraAtkValue += RoundHalfEven(static_cast<float>(hero.BaseAttackValue) * Share());
}

void Skill21::OnUnderAttack(const PlayerUnderAttackEvent&) {
    Hero().CccumulatePre = 0;
    Hero().FightMasterExtraAtkValue = 0;
}

void Skill25::Begin() {
    Hero().bFullPower = true;
}

void Skill25::UpdateSkill(float) {
    PlayerData& hero = Hero();
    hero.FullPowerExtraAtkValue = hero.HpValue < hero.maxHpValue
                                      ? 0
                                      : RoundHalfEven(Share() * static_cast<float>(hero.BaseAttackValue));
}

} // namespace Kavren
