/*
 * Runs the detail window of one owned item: its values, skills, upgrade costs and the buttons to
 * upgrade, put on or take off. Initialize stores the shared item and builds the parts that stay
 * the same, while UpdataEquipmentData redraws those that depend on the level. An upgrade changes
 * the item and the player's resources here and then fires events for other views. Putting on and
 * taking off are only requested by event, with the slot's list id, and both close the window.
 */
#include "menu/inventory/equipment_ui_item_ctrl.h"

#include "menu/inventory/inventory_material_item.h"
#include "menu/inventory/skill_enhance_item.h"
#include "menu/main/click_sound.h"
#include "platform/scene/fields.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shell/events/battle_events.h"
#include "shell/events/level_events.h"
#include "shell/forms/texts.h"
#include "shell/profile/profile.h"
#include "shell/sdk/sdk_manager.h"

#include <fmt/core.h>

namespace Kavren {

namespace {
// Returns false so that a caller can show the message and fail in one statement.
bool Refuse(const char* toast) {
    SdkManager::CreateWarnText(toast);
    return false;
}
} // namespace

void EquipmentUIItemCtrl::Bind(Fields& fields) {
    ItemWindow::Bind(fields);
    fields.Required("m_UpgradeButton", m_UpgradeButton);
    fields.Required("m_PutOnButton", m_PutOnButton);
    fields.Required("m_PutOffButton", m_PutOffButton);
    fields.Required("m_LevelText", m_LevelText);
    fields.Required("m_Costs", m_Costs);
    fields.Required("m_SkillEnhanceItem", m_SkillEnhanceItem);
}

void EquipmentUIItemCtrl::Initialize(InventoryManager::Item data, int id) {
    m_InventoryItemData = std::move(data);
    ListId = id;
    // Comes before the other setup steps, which read m_DRequipment.
    ShowRow(InventoryManager::RowOf(m_InventoryItemData->ItemId));
    SetUpMaterialItem();
    SetUpSkillDescription();
    UpdataEquipmentData();

    OnClickWithSound(*m_UpgradeButton, [this] { OnClickUpgradeButton(); });
    OnClickWithSound(*m_PutOnButton, [this] { OnPutOnButton(); });
    OnClickWithSound(*m_PutOffButton, [this] { OnPutOffButton(); });
    // Set once only, because both buttons close the window and a new one reads the state again.
    m_PutOnButton->GetNode().SetActive(!m_InventoryItemData->IsOn);
    m_PutOffButton->GetNode().SetActive(m_InventoryItemData->IsOn);
}

// The rows match what the upgrade charges: material for an accessory, gold and fragments for
// anything else.
void EquipmentUIItemCtrl::SetUpMaterialItem() {
    using Needed = InventoryUpgradeNeededType;
    const bool accessory = InventoryManager::IsAccessory(*m_DRequipment);
    for (const Needed needed :
         accessory ? std::vector{Needed::Matertial} : std::vector{Needed::Gold, Needed::Fragment})
        AddCostRow().Initialize(*m_DRequipment, m_InventoryItemData, needed);
}

void EquipmentUIItemCtrl::SetUpSkillDescription() {
    // An item without skills hides the whole section, not just its lines.
    m_SkillDescriptionContent->SetActive(!m_InventoryItemData->EquipSkillData.empty());
    if (InventoryManager::IsAccessory(*m_DRequipment)) {
        SkillEnhanceItem::ListBonuses(*m_InventoryItemData, *m_SkillEnhanceItem, *m_SkillDescriptionContent);
        // Without this return an accessory's skills would be listed a second time below.
        return;
    }
    for (const EquipmentSkillData& skill : m_InventoryItemData->EquipSkillData) {
        const DREquipmentSkill& row = GameEntry::Table<DREquipmentSkill>().Get(skill.SkillId);
        // The text comes from the skill's table row, the number from this item's own roll.
        AddSkillLine(FillSlots(TranslateIfKey(row.Description), {FloatText(skill.BaseValue)}));
    }
}

void EquipmentUIItemCtrl::UpdataEquipmentData() {
    const DREquipment& row = *m_DRequipment;
    const InventoryItemData& item = *m_InventoryItemData;
    // At the top level the preview, the button and the costs all go, so no further upgrade can be
    // asked for.
    const bool canGrow = item.Level < row.MaxLevel;

    std::string stat = fmt::format("{} : {}", InventoryManager::GetPreFixDescription(row),
                                   InventoryManager::CalculateTotalValue(row, item));
    // The total counts the gains below the current level, so the gain at the current level is
    // exactly what the next upgrade adds. An item at 110 with a gain of 12 will show 122
    // afterwards.
    if (canGrow)
        stat += fmt::format("<color=#036D1AFF> (↑+{})</color>",
                            InventoryManager::CalculateCurrentValue(row, item, item.Level));
    m_Enhance1Text->SetText(stat);
    m_EffectText->SetText(
        InventoryManager::GetStatEffect(row, InventoryManager::CalculateTotalValue(row, item)));
    m_LevelText->SetText(fmt::format("Lv: {}/{}", item.Level, row.MaxLevel));
    m_UpgradeButton->GetNode().SetActive(canGrow);
    m_Costs->SetActive(canGrow);
}

void EquipmentUIItemCtrl::OnClickUpgradeButton() {
    // The chosen method does its own checks and payment. Only a true result redraws the window and
    // is logged; a refusal has already shown its message.
    if (InventoryManager::IsAccessory(*m_DRequipment) ? UpgradeAccessory() : UpgradeMainItem()) {
        UpdataEquipmentData();
        InventoryManager::WronEquipmentChange();
        SdkManager::LogAppEvent("equipUpgrade");
    }
    // Runs after a refusal too, when there is nothing new to store.
    InventoryManager::SaveFragmentData();
    InventoryManager::SaveInventoryItemData();
}

bool EquipmentUIItemCtrl::UpgradeAccessory() {
    if (!InventoryManager::CanUpgradeAccessory(*m_InventoryItemData))
        return Refuse("Not Enough Parts");
    // The price depends on the level, so it has to be taken before the level goes up.
    ProfileReader::AddOrSubtract(Constant::Game::MaterialAmount,
                                 -InventoryManager::GetCurrentCost(*m_DRequipment, *m_InventoryItemData));
    ++m_InventoryItemData->Level;
    // Fired after payment and level are both settled, because the bag works out its red dots from
    // them when it hears this.
    GameEntry::Event().Fire(OnInventoryDataChangeEvent{});
    GameEntry::Event().Fire(OnMaterialChangerEvent{});
    return true;
}

bool EquipmentUIItemCtrl::UpgradeMainItem() {
    const InventoryManager::Stack stack = InventoryManager::GetFragmentData(m_DRequipment->Id);
    // Both prices are worked out for the current level, before anything changes.
    const int pieces = InventoryManager::GetCurrentFactionCost(*m_DRequipment, *m_InventoryItemData);
    const int gold = InventoryManager::GetCurrentCost(*m_DRequipment, *m_InventoryItemData);
    // Fragments are checked before gold, so a player short of both is told about the fragments.
    // Nothing is taken until both checks have passed, so a refusal leaves both amounts whole.
    if (stack->Amount < pieces)
        return Refuse("Not Enough Bit");
    if (ProfileReader::GetGlobalData(Constant::Game::Gold) < gold)
        return Refuse("Not Enough Gold");
    stack->Amount -= pieces;
    ProfileReader::AddOrSubtract(Constant::Game::Gold, -gold);
    ++m_InventoryItemData->Level;
    // The events wait until fragments, gold and level have all changed, so that no listener sees a
    // half-paid upgrade.
    GameEntry::Event().Fire(OnFragmentChangeEvent::Create(stack));
    GameEntry::Event().Fire(OnGoldCollectEvent{});
    GameEntry::Event().Fire(OnInventoryDataChangeEvent{});
    return true;
}

// The item's worn state is not changed here; the event carries the item and its list id to whoever
// handles the switch.
void EquipmentUIItemCtrl::OnPutOnButton() {
    GameEntry::Event().Fire(OnEquipmentSwitchEvent{m_InventoryItemData, ListId});
    SdkManager::LogAppEvent("equipOn");
    Close();
}

void EquipmentUIItemCtrl::OnPutOffButton() {
    GameEntry::Event().Fire(OnEquipmentTakeOffEvent{ListId});
    Close();
}

} // namespace Kavren
