#pragma once

#include "platform/core/handle.h"

namespace Kavren {

class PlayerLogic;

/// A skill rolled on a worn item, which acts for a whole chapter run. Its subscriptions end with it.
class IEquipSkill : public Object {
public:
    virtual void InitSkill(PlayerLogic& hero) = 0;
    /// Once each battle tick.
    virtual void UpdateSkill() {}
};

} // namespace Kavren
