/*
 * Tallies the guesses of an endless run from answer events, times the run between two clock
 * stamps, and turns the room reached into a payout. GameStart and GameEnd must both have run
 * before GetConsumeTime means anything. The daily play allowance is kept apart, in the player's
 * profile.
 */
#include "levels/endless/endless_level_manager.h"

#include "levels/game/rewards.h"
#include "shell/utility/timer_utility.h"

#include <algorithm>

namespace Kavren {

namespace Key = Constant::Game;

EndlessLevelManager::EndlessLevelManager() {
    GameEntry::Event().Subscribe<OnAnswerQuestionDoneEvent>(
        this, [this](const OnAnswerQuestionDoneEvent& event) {
            TotalRightAnswerCount += event.Right ? 1 : 0;
            // A wrong guess ends the streak but leaves the maximum alone: right, right, wrong,
            // right gives a total of 3 and a best streak of 2.
            CurrnetStraightRightAnswerCount = event.Right ? CurrnetStraightRightAnswerCount + 1 : 0;
            MaximunStraightRightAnswerCount =
                std::max(MaximunStraightRightAnswerCount, CurrnetStraightRightAnswerCount);
        });
}

EndlessLevelManager::Reward EndlessLevelManager::RewardFor(int lv) {
    constexpr int kBaseHonor = 80;
    constexpr int kTeachPoints = 20;
    if (lv <= 50)
        return {lv / 5 * 10'000, kBaseHonor + lv / 5 * 5, kTeachPoints};
    if (lv > 200)
        return {200'000, kBaseHonor + 110, kTeachPoints};
    // Integer division pays for full steps of five rooms. Room 63 makes 2 steps, so 110,000 gold
    // and 80 + 50 + 6 = 136 honor; room 51 makes none and pays the same as room 50.
    const int steps = (lv - 50) / 5;
    return {100'000 + steps * 5'000, kBaseHonor + 50 + steps * 3, kTeachPoints};
}

void EndlessLevelManager::GainRewardForSettlement(int lv) {
    const Reward reward = RewardFor(lv);
    // Rooms 1 to 4 divide down to zero gold, which gets no payment; honor and teach points are
    // still paid.
    if (reward.Gold > 0)
        PayReward(RewardItemType::Gold, Key::Gold, reward.Gold);
    PayReward(RewardItemType::Honor, Key::Honor, reward.Honor);
    PayReward(RewardItemType::TeachPoint, Key::TeachPoint, reward.TeachPoint);
}

void EndlessLevelManager::GameStart() {
    CurGameStartTime = TimerUtility::MenuClock();
}

void EndlessLevelManager::GameEnd() {
    CurGameEndTime = TimerUtility::MenuClock();
}

int EndlessLevelManager::GetConsumeTime() const {
    // The device's clock may have been set back during the run.
    return std::max(SaturateToInt(std::int64_t{CurGameEndTime} - CurGameStartTime), 0);
}

bool EndlessManager::CanPlayEndlessMode() {
    // Asking also spends a play, so call this once per run and not merely to test whether a button
    // should be enabled.
    if (ProfileReader::GetGlobalData(Key::RestTimesToPlayEndlessMode) <= 0)
        return false;
    ProfileReader::AddOrSubtract(Key::RestTimesToPlayEndlessMode, -1);
    return true;
}

} // namespace Kavren
