#pragma once

#include "battle/entity/entity.h"

namespace Kavren {

/// The mark on the floor where a mortar shell will land. It has no time of its own: the shell or its monster
/// hides it.
class Bullet4017Effect final : public Entity {};

} // namespace Kavren
