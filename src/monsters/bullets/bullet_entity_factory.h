#pragma once

#include "monsters/bullets/aim.h"

#include <memory>

namespace Kavren {

struct BulletData;

namespace BulletEntityFactory {
/// Shows and starts a bullet of the class that a regular monster's type fires. A type that has none is logged
/// as an error.
void Fire(int monsterType, std::shared_ptr<BulletData> data, const Aim& aim);
} // namespace BulletEntityFactory

} // namespace Kavren
