/*
 * Works out and pays what a chapter run earns. During play it just announces each room's share of
 * gold; the settlement later pays gold and fragments in proportion to the level reached, and adds
 * one-time rewards on the first clear. The stored clear count decides which case applies, so it is
 * read before anything is paid and raised last.
 */
#include "levels/chapter/good_manager.h"

#include "battle/entity/coin_effect.h"
#include "battle/entity/entity_extension.h"
#include "levels/chapter/chapter_manager.h"
#include "levels/game/game_base.h"
#include "levels/game/rewards.h"
#include "menu/inventory/inventory_manager.h"
#include "shell/tables/level_rows.h"
#include "shell/utility/tool_utility.h"

namespace Kavren {

namespace {

namespace Key = Constant::Game;

void GiveFragments(int equipmentId, int amount) {
    int& owned = InventoryManager::GetFragmentData(equipmentId)->Amount;
    // The sum is formed in 64 bits, so a full stock stops at the limit of int instead of wrapping.
    // owned refers to the inventory's own entry, which the settlement saves afterwards.
    owned = SaturateToInt(std::int64_t{owned} + amount);
    GameEntry::Event().Fire(OnCreateRewardItemEvent{RewardItemType::Equipment, amount, equipmentId});
}

} // namespace

GoodManager::GoodManager(int chapter) : Chapter(ChapterManager::Row(chapter)) {
    if (!GameEntry::Setting().Has(Key::FirstTimePlayGame))
        ProfileSaver::SaveGlobalData(Key::FirstTimePlayGame, 0);
}

void GoodManager::CreateCoinEffect(Vec3 pos) {
    EntityExtension::ShowSpecialEffect<CoinEffect>(std::make_shared<EffectData>(CoinEffect::kTypeId, 0, pos));
}

void GoodManager::GainGoldRewardForCheckPoint() const {
    // A chapter with 1000 gold and 30 rooms announces 33 for each room.
    const float share = static_cast<float>(Chapter.GoldReward) * (1 / static_cast<float>(Chapter.MaxLevel));
    GameEntry::Event().Fire(OnGoldCollectEvent{SaturateToInt(RoundHalfEven(share))});
}

float GoodManager::GetCompleteRate() const {
    const int before = Chapter.Id > 1 ? ChapterManager::Row(Chapter.Id - 1).CompleteRate : 0;
    // The previous chapter's rate is the starting point: with 20 before, 10 here and half the
    // rooms done, the result is 25.
    return static_cast<float>(before) + static_cast<float>(Chapter.CompleteRate) * Progress();
}

void GoodManager::GainRewardForSettlement(bool isExtraGold) const {
    const std::string clears = Constant::Numbered(Key::EachChapterCompletedTimes, Chapter.Id);
    const bool isFirstClear = IsPassChapter && ProfileReader::GetGlobalData(clears) == 0;
    PayGold(isExtraGold);
    PayFragments(isFirstClear);
    InventoryManager::SaveFragmentData();
    if (!isFirstClear)
        return;
    if (Chapter.TpReward != 0)
        PayReward(RewardItemType::TeachPoint, Key::TeachPoint, Chapter.TpReward);
    PayReward(RewardItemType::Vigor, Key::Vigor, Chapter.Vigor);
    // From here on the stored count is no longer 0, so another win gets no first-clear rewards.
    ProfileReader::AddOrSubtract(clears, 1);
}

float GoodManager::Progress() const {
    return static_cast<float>(GameBase::Level) / static_cast<float>(Chapter.MaxLevel);
}

void GoodManager::PayGold(bool isExtraGold) const {
    std::int64_t gold = Truncate(Progress() * static_cast<float>(Chapter.GoldReward));
    // The upper bound is exclusive, so the bonus is 5 to 40 percent: 200 gold with a draw of 25
    // becomes 250.
    if (isExtraGold)
        gold += RoundHalfEven(static_cast<float>(gold * Random::Engine().Range(5, 41)) * 0.01f);
    if (gold > 0)
        PayReward(RewardItemType::Gold, Key::Gold, SaturateToInt(gold));
}

void GoodManager::PayFragments(bool isFirstClear) const {
    if (isFirstClear)
        for (const ChapterManager::FragmentReward& reward : ChapterManager::ParesItemReward(Chapter))
            GiveFragments(reward.EquipmentId, reward.Amount);

    std::vector<int> drops = ChapterManager::ItemRewards(Chapter);
    if (drops.size() == 1)
        return;
    // A first clear draws three different rows and a lost run one, while a repeated clear keeps
    // the whole list.
    if (isFirstClear || !IsPassChapter)
        drops = ToolUtility::DrawDistinct(drops, isFirstClear ? 3 : 1, Random::Engine());
    for (const int equipmentId : drops) {
        const int drawn = Random::Engine().Range(Chapter.MinNum, Chapter.MaxNum + 1);
        // At level 15 of 30 a draw of 4 pays 2, while a draw of 1 gives 0.5, rounds to 0 and is
        // left out.
        const int amount = SaturateToInt(RoundHalfEven(Progress() * static_cast<float>(drawn)));
        if (amount > 0)
            GiveFragments(equipmentId, amount);
    }
}

} // namespace Kavren
