/*
 * Draws one row of the training page and passes its button taps on to TrainningManager. InitUI
 * decides once whether the row is locked; an unlocked row then redraws itself from the saved level
 * whenever gold or TP change. Training fires one of those events after saving, so a tap comes back
 * here as a redraw and no level is stored in the item.
 */
#include "menu/training/sub_train_ui_item.h"

#include "menu/main/click_sound.h"
#include "menu/training/trainning_manager.h"
#include "platform/scene/fields.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/assets/custom_assets.h"
#include "shell/events/level_events.h"
#include "shell/events/menu_events.h"
#include "shell/forms/texts.h"
#include "shell/profile/profile.h"
#include "shell/utility/gold_utility.h"
#include "shell/utility/tool_utility.h"

#include <fmt/core.h>

namespace Kavren {

void SubTrainUIItem::Bind(Fields& fields) {
    fields.Required("LockStatus", LockStatus);
    fields.Required("UnlockStatus", UnlockStatus);
    fields.Required("m_UnlockButton", m_UnlockButton);
    fields.Required("m_UpgradeButton", m_UpgradeButton);
    fields.Required("m_FullLevelText", m_FullLevelText);
    fields.Required("m_Names", m_Names);
    fields.Required("m_LevelText", m_LevelText);
    fields.Required("m_LevelBar", m_LevelBar);
    fields.Required("m_Enhance1Des", m_Enhance1Des);
    fields.Required("m_Enhance2Des", m_Enhance2Des);
    fields.Required("m_CostText", m_CostText);
    fields.Required("m_UnlockConditionText", m_UnlockConditionText);
    fields.Required("m_Icon", m_Icon);
    fields.Required("m_CostTypeIcon", m_CostTypeIcon);
    fields.Required("GoldSprite", GoldSprite);
    fields.Required("TpSprite", TpSprite);
}

void SubTrainUIItem::InitUI(const DRTrain& row) {
    m_Drtrain = &row;
    GetNode().SetName(Translate(row.Name));
    m_Names->SetText(GetNode().Name());
    m_Icon->Picture = TrainningManager::m_TrainningSpritesAsset->At(row.Icon);

    // A row with Unlock 5 is locked while the saved chapter is 4 or less, and its condition text
    // then names chapter 4.
    const bool locked = ProfileReader::GetGlobalData(Constant::Game::CurrentUnlockChapter) < row.Unlock;
    LockStatus->SetActive(locked);
    UnlockStatus->SetActive(!locked);
    if (locked) {
        m_UnlockConditionText->SetText(
            FillSlots(Translate("Training.Unlock"), {fmt::format(" {} ", row.Unlock - 1)}));
        // A locked row gets no button handlers and no subscriptions, so it stays locked until the
        // page is built again.
        return;
    }

    // Both buttons do the same: Train works out from the level whether the step costs TP or gold.
    for (Button* button : {m_UnlockButton, m_UpgradeButton})
        OnClickWithSound(*button, [&row] { TrainningManager::Train(row); });
    // Both currencies matter, since either can change whether the price can be paid and so its
    // colour.
    const auto refresh = [this](const auto&) { UpgradeTrainData(); };
    GameEntry::Event().Subscribe<OnGoldCollectEvent>(this, refresh);
    GameEntry::Event().Subscribe<OnTeachPointChangeEvent>(this, refresh);
    UpgradeTrainData();
}

void SubTrainUIItem::UpgradeTrainData() {
    const int level = TrainningManager::LevelOf(*m_Drtrain);
    m_LevelText->SetText(fmt::format("{}: {}/{}", Translate("Common.Level"), level, m_Drtrain->MaxLevel));
    // Without the casts the integer division would give 0 until the last level; 3 of 10 must fill
    // 0.3.
    m_LevelBar->FillAmount = static_cast<float>(level) / static_cast<float>(m_Drtrain->MaxLevel);
    ShowGains(level);
    ShowCost(level);
}

void SubTrainUIItem::ShowGains(int level) {
    const bool full = level >= m_Drtrain->MaxLevel;
    const bool basic = m_Drtrain->Id == TrainningManager::kBasicRow;
    // True at level 3 of the basic row, whose next step gives the skill and no attack or HP.
    const bool skillIsNext = basic && !full && level + 1 == TrainningManager::kSkillLevel;
    // Set on every redraw, so the second line comes back once the skill step is taken.
    m_Enhance2Des->GetNode().SetActive(!skillIsNext);
    if (skillIsNext) {
        m_Enhance1Des->SetText(Translate("Training.SelectSkill") + " +1");
        return;
    }

    // A full row shows its total, and the basic row or an untrained one just the next step. Others
    // show both: with a basic gain of 10 and an extra of 2, level 2 reads +22 with +14 to come.
    const auto describe = [&](const char* key, int total, int next) {
        if (full)
            return fmt::format("{}: +{}", Translate(key), total);
        if (basic || level == 0)
            return fmt::format("{}: +{}", Translate(key), next);
        return fmt::format("{}: +{}<color=#307a33ff>(↑+{})</color>", Translate(key), total, next);
    };
    const TrainningManager::Gain total = TrainningManager::GetTotalEnhance(*m_Drtrain);
    // A full row has no next step, and for the basic row asking for one could run past the end of
    // its list.
    const TrainningManager::Gain next =
        full ? TrainningManager::Gain{} : TrainningManager::CalculateEnhanceValue(*m_Drtrain, level);
    m_Enhance1Des->SetText(describe("Training.Attack", total.Attack, next.Attack));
    m_Enhance2Des->SetText(describe("Training.HPMax", total.Hp, next.Hp));
}

void SubTrainUIItem::ShowCost(int level) {
    const bool full = level >= m_Drtrain->MaxLevel;
    const TrainningManager::Price price =
        full ? TrainningManager::Price{} : TrainningManager::CalculateCost(*m_Drtrain, level);
    m_FullLevelText->SetActive(full);
    // The first step of an ordinary row costs TP and shows the unlock button; later steps, and all
    // those of the basic row, show the upgrade button. A full row shows neither.
    m_UnlockButton->GetNode().SetActive(!full && price.InTeachPoints);
    m_UpgradeButton->GetNode().SetActive(!full && !price.InTeachPoints);
    m_CostText->GetNode().Parent()->SetActive(!full);
    m_CostText->SetText(GoldUtility::SwitchGoldUnit(price.Amount));
    m_CostText->Color = price.CanBePaid() ? ToolUtility::HexToColor("6E5003FF") : kRed;
    m_CostTypeIcon->Picture = price.InTeachPoints ? TpSprite : GoldSprite;
}

} // namespace Kavren
