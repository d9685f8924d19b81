/*
 * Connects a chapter run with the player's profile. At the start it builds the hero from base
 * values, training and worn equipment; on a win it moves the profile to the next chapter before
 * opening the results; and at the results it pays the run and fills the form. The paying relies on
 * the run's own GoodManager, not on the profile.
 */
#include "levels/chapter/survival_game.h"

#include "levels/chapter/check_point_manager.h"
#include "levels/forms/settlement_form.h"
#include "menu/inventory/inventory_manager.h"
#include "platform/tween/tween.h"
#include "shell/assets/sound_extension.h"
#include "shell/procedures/procedure_main.h"
#include "shell/tables/rows.h"

namespace Kavren {

namespace {

namespace Key = Constant::Game;
using ProfileReader::GetGlobalData;

const DREquipment* WornRow(EquipmentType position) {
    const auto item = InventoryManager::GetWornInventoryItemData(position);
    // Null means that nothing is worn there, and the caller then falls back to the default weapon
    // or skin 0.
    return item ? &GameEntry::Table<DREquipment>().Get(item->ItemId) : nullptr;
}

/// A bonus below zero can only come from a damaged save, and would start the hero dead or harmless.
std::int64_t Bonus(const char* key) {
    // The 64-bit result makes the hero's sums 64-bit too, so two large bonuses cannot overflow
    // int.
    return std::max(GetGlobalData(key), 0);
}

} // namespace

std::string SurvivalGame::LayoutName() const {
    return "Entities/SpawnPoint/C" + std::to_string(ProfileReader::PlayingChapter());
}

std::shared_ptr<PlayerData> SurvivalGame::GetPlayerData() const {
    const DREquipment* weapon = WornRow(EquipmentType::Weapon);
    const DREquipment* armor = WornRow(EquipmentType::Armor);
    const std::shared_ptr<PlayerData> hero =
        NewHero(PlayerData::kBaseAttack + Bonus(Key::TrainAtkValue) + Bonus(Key::EquipmentAtkValue),
                PlayerData::kBaseHp + Bonus(Key::TrainHpValue) + Bonus(Key::EquipmentHpValue),
                weapon ? weapon->WeaponId : PlayerData::kDefaultWeapon);
    hero->SkinID = armor ? armor->SkinId : 0;
    hero->EquipSkills = InventoryManager::GetAllEquipmentSkills();
    // Looked up by the hero's weapon instead of the worn row, which may be null.
    hero->BulletDamageFix = GameEntry::Table<DRWeapon>().Get(hero->WeaponId).DamageFix;
    hero->DamageResistance = GetGlobalData(Key::EquipmentDamageReduceValue);
    return hero;
}

void SurvivalGame::OfferOpeningSkills() {
    if (GetGlobalData(Key::InitToLearnedSkill) != 1)
        return;
    // Set now, although the form opens three seconds later, so the flag covers the wait as well.
    SkillFormShowing = true;
    Tween::Delay(*this, 3, [this] { m_ProcedureMain.OpenForm(UIFormId::SkillForm); });
}

void SurvivalGame::OnChapterWon() {
    // A run that is already being left neither unlocks a chapter nor opens results.
    if (m_ProcedureMain.IsLeaving())
        return;
    SetPassChapterData();
    OpenResults();
}

void SurvivalGame::SetPassChapterData() {
    const int next = std::min(ProfileReader::PlayingChapter() + 1, kChapterCount);
    ProfileSaver::SaveGlobalData(Key::CurrentPlayingGameChapter, next);
    // Replaying chapter 2 with chapter 6 unlocked selects chapter 3 and leaves 6 unlocked. After
    // the last chapter, next stays at kChapterCount.
    ProfileSaver::SaveGlobalData(Key::CurrentUnlockChapter,
                                 std::max(next, GetGlobalData(Key::CurrentUnlockChapter)));
    SoundExtension::StopMusic();
}

void SurvivalGame::Settle(FormLogic& results) {
    const GoodManager& goods = *static_cast<CheckPointManager&>(*m_CheckPointManager).m_GoodManager;
    goods.GainRewardForSettlement(m_MyPlayer->m_PlayerData->bSnitch);
    auto& form = dynamic_cast<SettlementForm&>(results);
    form.SetLeaderBoardText(goods.GetCompleteRate());
    // After a win the profile already points to the next chapter, so the number comes from the
    // run.
    form.SetChapterText(goods.Chapter.Id);
}

} // namespace Kavren
