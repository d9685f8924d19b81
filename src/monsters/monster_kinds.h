#pragma once

namespace Kavren {

class MonsterLogic;

namespace MonsterKinds {
/// Gives a monster that is being shown the behaviour and the weapon of its type. Throws `AssetError` for a
/// type that has none.
void Equip(MonsterLogic& monster);
} // namespace MonsterKinds

} // namespace Kavren
