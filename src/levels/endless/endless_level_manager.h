#pragma once

#include "platform/core/handle.h"

namespace Kavren {

/// The numbers of one endless battle: how its monsters grow, how the guesses went, how long it took, and what
/// it pays.
class EndlessLevelManager final : public Object {
public:
    struct Reward {
        int Gold;
        int Honor;
        int TeachPoint;
    };

    EndlessLevelManager();

    static float GetCurrentHpExtra(int lv) { return 0.5f + static_cast<float>(lv - 1) * 0.025f; }
    static float GetCurrentAtkExtra(int lv) { return 0.7f + static_cast<float>(lv - 1) * 0.01f; }
    /// For a run that ended in room `lv`.
    static Reward RewardFor(int lv);
    /// Pays the run and announces each line of the results. Call it once.
    static void GainRewardForSettlement(int lv);

    void GameStart();
    void GameEnd();
    int GetConsumeTime() const;

    int TotalRightAnswerCount = 0;
    int MaximunStraightRightAnswerCount = 0;

private:
    int CurrnetStraightRightAnswerCount = 0;
    int CurGameStartTime = 0;
    int CurGameEndTime = 0;
};

namespace EndlessManager {
/// Spends one of the day's plays, if there is one left.
bool CanPlayEndlessMode();
} // namespace EndlessManager

} // namespace Kavren
