#pragma once

namespace Kavren {

class MonsterLogic;
class PlayerLogic;

/// The hit handlers that belong to the hero. The base damage is first in every hero's `SkillActionList`; the
/// skills that switch the others on append them.
namespace PassiveSkillManager {
void BaseApplyDamage(PlayerLogic& hero, MonsterLogic& monster);
void SecondHurt(PlayerLogic& hero, MonsterLogic& monster);
void DotHurt(PlayerLogic& hero, MonsterLogic& monster);
void HeadShot(PlayerLogic& hero, MonsterLogic& monster);
void LittleCrit(PlayerLogic& hero, MonsterLogic& monster);
void BigCrit(PlayerLogic& hero, MonsterLogic& monster);
/// Lifesteal, on what the handlers above have dealt in this hit.
void Suck(PlayerLogic& hero);
} // namespace PassiveSkillManager

} // namespace Kavren
