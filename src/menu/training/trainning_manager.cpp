/*
 * Keeps the training levels in the save and derives every gain and price from them. A level is the
 * number of steps taken, and also the index of the next step, counted from 0. Train takes the
 * payment, saves the level, then the totals, and fires its events last, because the listeners read
 * the results back from the save.
 */
#include "menu/training/trainning_manager.h"

#include "menu/main/menu_form.h"
#include "menu/training/trainning_panel_ctrl.h"
#include "shell/events/level_events.h"
#include "shell/events/menu_events.h"
#include "shell/profile/profile.h"
#include "shell/profile/records.h"
#include "shell/profile/serialize_tools.h"
#include "shell/sdk/sdk_manager.h"

#include <array>

namespace Kavren {

namespace {

namespace Key = Constant::Game;

struct BasicStep {
    TrainningManager::Gain Gain;
    int Gold;
};

// Indexed by the level before the step: going from 0 to 1 costs 3000 gold and gives 40 attack. The
// fourth entry gives nothing because that step, to kSkillLevel, gives the skill.
constexpr std::array<BasicStep, 10> ConstUpList{{
    {{40, 0}, 3000},
    {{0, 400}, 3450},
    {{42, 0}, 3960},
    {{0, 0}, 4560},
    {{36, 0}, 5240},
    {{0, 550}, 6030},
    {{44, 0}, 6930},
    {{0, 543}, 7980},
    {{52, 0}, 9170},
    {{0, 544}, 10000},
}};

// Used both for the check and for the deduction, so the two work on the same balance.
const char* CurrencyOf(const TrainningManager::Price& price) {
    return price.InTeachPoints ? Key::TeachPoint : Key::Gold;
}

void SaveLevel(const DRTrain& row, int level) {
    GameEntry::Setting().SetString(Constant::Numbered(Key::TrainningData, row.Id),
                                   SerializeTools::ToJson(TrainningData{row.Id, level}));
}

/// What a chapter run builds its hero from.
void SaveTotals() {
    // Summed afresh from the saved levels, so SaveLevel must come first, and a repeated call adds
    // nothing twice.
    const TrainningManager::Gain total = TrainningManager::CalculateTotoalEnhance();
    ProfileSaver::SaveGlobalData(Key::TrainAtkValue, total.Attack);
    ProfileSaver::SaveGlobalData(Key::TrainHpValue, total.Hp);
}

} // namespace

bool TrainningManager::Price::CanBePaid() const {
    return ProfileReader::GetGlobalData(CurrencyOf(*this)) >= Amount;
}

TrainningManager::TrainningManager(MenuForm& form) {
    // Loading comes first so that the page is built from levels already checked.
    Load();
    form.m_TrainningPanelCtrl->CreateTrainningUIItem();
}

void TrainningManager::Load() {
    for (const DRTrain& row : GameEntry::Table<DRTrain>().All())
        SaveLevel(row, LevelOf(row));
    SaveTotals();
}

int TrainningManager::LevelOf(const DRTrain& row) {
    const auto parse = [&row](std::string_view json) {
        const std::optional<TrainningData> data = SerializeTools::FromJson<TrainningData>(json);
        // A level out of range is rejected, not clamped: with a maximum of 10, a saved 11 does not
        // count as 10.
        return data && data->Level >= 0 && data->Level <= row.MaxLevel ? data : std::nullopt;
    };
    const auto data = ProfileReader::ReadRecord(Constant::Numbered(Key::TrainningData, row.Id), parse);
    return data ? data->Level : 0;
}

// The level must be below the row's maximum; for the basic row, at() throws beyond the tenth step.
// Other rows grow evenly: with a basic gain of 10 and an extra of 2, the step from level 3 gives
// 16.
TrainningManager::Gain TrainningManager::CalculateEnhanceValue(const DRTrain& row, int level) {
    if (row.Id == kBasicRow)
        return ConstUpList.at(level).Gain;
    return {row.AtkUpBasic + level * row.AtkUpExtra, row.HpUpBasic + level * row.HpUpExtra};
}

TrainningManager::Price TrainningManager::CalculateCost(const DRTrain& row, int level) {
    if (row.Id == kBasicRow)
        return {.Amount = ConstUpList.at(level).Gold};
    if (level == 0)
        return {.InTeachPoints = true, .Amount = row.TechPoint};
    // The TP step is not counted, so the step from level 1 costs just Cost and the one from level
    // 3 costs Cost plus twice CostExtra.
    return {.Amount = row.Cost + row.CostExtra * (level - 1)};
}

TrainningManager::Gain TrainningManager::GetTotalEnhance(const DRTrain& row) {
    Gain total;
    // Level 3 adds up steps 2, 1 and 0, which for the basic row makes 82 attack and 400 HP. At
    // level 0 the loop does not run.
    for (int level = LevelOf(row) - 1; level >= 0; --level) {
        const Gain step = CalculateEnhanceValue(row, level);
        total = {total.Attack + step.Attack, total.Hp + step.Hp};
    }
    return total;
}

TrainningManager::Gain TrainningManager::CalculateTotoalEnhance() {
    Gain total;
    for (const DRTrain& row : GameEntry::Table<DRTrain>().All()) {
        const Gain gain = GetTotalEnhance(row);
        total = {total.Attack + gain.Attack, total.Hp + gain.Hp};
    }
    return total;
}

void TrainningManager::Train(const DRTrain& row) {
    const int level = LevelOf(row);
    if (level >= row.MaxLevel)
        return;
    const Price price = CalculateCost(row, level);
    if (!price.CanBePaid()) {
        SdkManager::CreateWarnText(price.InTeachPoints ? "Not Enough TP" : "Not Enough Gold");
        return;
    }

    ProfileReader::AddOrSubtract(CurrencyOf(price), -price.Amount);
    SaveLevel(row, level + 1);
    SaveTotals();
    // Set before the events, since the panel's summary reads this flag when it redraws.
    if (row.Id == kBasicRow && level + 1 == kSkillLevel)
        ProfileSaver::SaveGlobalData(Key::InitToLearnedSkill, 1);

    // This one redraws the panel's sum; the currency event that follows redraws the rows.
    GameEntry::Event().Fire(UpdateTrainningEvent{row.Id});
    if (price.InTeachPoints) {
        GameEntry::Event().Fire(OnTeachPointChangeEvent{});
        return;
    }
    GameEntry::Event().Fire(OnGoldCollectEvent{});
    // Logged in addition to the upgrade, not in place of it.
    if (level + 1 == row.MaxLevel)
        SdkManager::LogAppEvent("trainingFullLevel");
    SdkManager::LogAppEvent("trainingUpgrade");
}

} // namespace Kavren
