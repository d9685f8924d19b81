/*
 * Shows the worn equipment's three base values and dresses a live hero model to match. Initialize
 * connects the picture to the scene's camera, finds the model under it, draws everything once and
 * then subscribes to the events that can change the result. Each of those events runs the same
 * full refresh, which reads the worn items afresh from InventoryManager, so no copy of them is
 * kept here.
 */
#include "menu/inventory/character_equipment_ctrl.h"

#include "battle/hero/player_data.h"
#include "menu/inventory/inventory_manager.h"
#include "platform/scene/camera.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/game_entry.h"
#include "shell/utility/gold_utility.h"

namespace Kavren {

namespace {
constexpr int kPlainSkin = 0;

std::string ValueText(EquipmentType position) {
    return GoldUtility::SwitchGoldUnit(InventoryManager::GetWornEpData(position));
}

// Null when nothing is worn at that position, which lets the caller fall back to a default look.
const DREquipment* WornRow(EquipmentType position) {
    const InventoryItemData* item = InventoryManager::GetWornInventoryItemData(position);
    return item ? &InventoryManager::RowOf(item->ItemId) : nullptr;
}
} // namespace

void CharacterEquipmentCtrl::Bind(Fields& fields) {
    fields.Required("m_SlotParent", m_SlotParent);
    fields.Required("m_AtkTotalValueText", m_AtkTotalValueText);
    fields.Required("m_HpTotalValueText", m_HpTotalValueText);
    fields.Required("m_ReduceHurtTotalValueText", m_ReduceHurtTotalValueText);
    fields.Required("m_ModelImage", m_ModelImage);
}

// The fold makes one subscription for each event type in the list, all with the same handler.
template <class... Event>
void CharacterEquipmentCtrl::RefreshOn() {
    (GameEntry::Event().Subscribe<Event>(this, [this](const Event&) { SetUpWindows(); }), ...);
}

void CharacterEquipmentCtrl::Initialize() {
    Node& camera = Scene::Require("RenderPlayerCamera");
    m_ModelImage->Source = &camera.Require<Camera>();
    // The model has to be found before SetUpWindows runs, because that method switches its skin
    // and weapon.
    m_PlayerModelUIController = &camera.Require("playerModel").Require<PlayerModelUIController>();
    SetUpWindows();
    RefreshOn<OnEquipmentSwitchEvent, OnEquipmentTakeOffEvent, OnInventoryDataChangeEvent,
              UpdateTrainningEvent>();
}

Node* CharacterEquipmentCtrl::SlotOf(const InventoryItemData& item) const {
    // An item that is not worn ends the loop before its first pass.
    for (int slot = 0; item.IsOn && slot < m_SlotParent->ChildCount(); ++slot) {
        // Items are compared by address, so a copy with equal contents is not found. The child
        // index doubles as the slot number.
        if (InventoryManager::GetItemInSlot(slot) == &item)
            return &m_SlotParent->Child(slot);
    }
    return nullptr;
}

void CharacterEquipmentCtrl::SetUpWindows() {
    m_ReduceHurtTotalValueText->SetText("Base DR :" + ValueText(EquipmentType::Helmet));
    m_HpTotalValueText->SetText("Base HP :" + ValueText(EquipmentType::Armor));
    m_AtkTotalValueText->SetText("Base ATK :" + ValueText(EquipmentType::Weapon));

    const DREquipment* armor = WornRow(EquipmentType::Armor);
    const DREquipment* weapon = WornRow(EquipmentType::Weapon);
    // Armor and weapon fall back separately: with a weapon but no armor, the hero holds that
    // weapon in skin 0.
    m_PlayerModelUIController->SwitchModel(armor ? armor->SkinId : kPlainSkin,
                                           weapon ? weapon->WeaponId : PlayerData::kDefaultWeapon);
}

} // namespace Kavren
