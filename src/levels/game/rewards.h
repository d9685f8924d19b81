#pragma once

#include "shell/events/level_events.h"
#include "shell/profile/profile.h"

namespace Kavren {

/// Adds a currency to the profile's counter `key`, and gives it its line on the results form.
inline void PayReward(RewardItemType type, const char* key, int amount) {
    ProfileReader::AddOrSubtract(key, amount);
    GameEntry::Event().Fire(OnCreateRewardItemEvent{type, amount});
}

} // namespace Kavren
