#pragma once

#include "platform/core/math.h"

namespace Kavren {

struct DRLevelData;

/// The rewards of one chapter run: each room's gold for the HUD, and what is paid at the results.
class GoodManager {
public:
    explicit GoodManager(int chapter);

    /// One of a dead monster's coins, which is only a picture.
    static void CreateCoinEffect(Vec3 pos);

    void GainGoldRewardForCheckPoint() const;
    /// The percentage of players that the results claim were beaten.
    float GetCompleteRate() const;
    /// Pays the run and announces each line of the results. Call it once.
    void GainRewardForSettlement(bool isExtraGold) const;

    const DRLevelData& Chapter;
    /// The hero has passed the last door.
    bool IsPassChapter = false;

private:
    /// The share of the chapter that the run has reached.
    float Progress() const;
    void PayGold(bool isExtraGold) const;
    void PayFragments(bool isFirstClear) const;
};

} // namespace Kavren
