/*
 * Shows one price next to what the player owns, for fragments, gold or material. Initialize picks
 * the look and the click behaviour by the needed type, fills in the numbers once and subscribes to
 * both change events. SetUpCapacityText then reads the stock and the price anew at each event, so
 * the row follows an upgrade without being built again.
 */
#include "menu/inventory/inventory_material_item.h"

#include "menu/inventory/capacity_bar.h"
#include "menu/inventory/equipment_item_ui_base.h"
#include "menu/inventory/item_popup.h"
#include "menu/main/click_sound.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "shell/forms/texts.h"
#include "shell/profile/profile.h"

namespace Kavren {

void InventoryMaterialItem::Bind(Fields& fields) {
    fields.Required("m_ItemUIBase", m_ItemUIBase);
    fields.Required("m_MaterialType", m_MaterialType);
    fields.Required("m_Capacity", m_Capacity);
    fields.Required("goldsprite", goldsprite);
    fields.Required("materialsprite", materialsprite);
    fields.Required("m_FragmentDescriptionUICtrl", m_FragmentDescriptionUICtrl);
}

// The item may be null only for Fragment, where the compose cost takes the place of the upgrade
// cost. The other two types read the item for their price. It is shared with the caller, so a
// level raised there shows in the next price.
void InventoryMaterialItem::Initialize(const DREquipment& equipment, InventoryManager::Item item,
                                       InventoryUpgradeNeededType neededType) {
    m_DRequipment = &equipment;
    m_InventoryItemData = std::move(item);
    NeededType = neededType;

    Button& button = GetNode().Require<Button>();
    if (neededType == InventoryUpgradeNeededType::Fragment) {
        m_ItemUIBase->Initialize(equipment);
        m_MaterialType->SetText(InventoryManager::GetFragmentName(equipment));
        // Only a fragment row opens a description; for a currency the button is disabled instead.
        OnClickWithSound(button, [this] { OnClickMaterialItem(); });
    } else {
        const bool gold = neededType == InventoryUpgradeNeededType::Gold;
        m_ItemUIBase->ShowCurrency(gold ? goldsprite : materialsprite);
        m_MaterialType->SetText(Translate(gold ? "Common.Gold" : "Common.Material"));
        button.SetEnabled(false);
    }
    SetUpCapacityText();
    GameEntry::Event().Subscribe<OnFragmentChangeEvent>(this, [this](const auto&) { SetUpCapacityText(); });
    GameEntry::Event().Subscribe<OnMaterialChangerEvent>(this, [this](const auto&) { SetUpCapacityText(); });
}

void InventoryMaterialItem::SetUpCapacityText() {
    const DREquipment& row = *m_DRequipment;
    // The same stack pays for two things: with an item the price is that of its next upgrade,
    // without one that of composing.
    if (NeededType == InventoryUpgradeNeededType::Fragment) {
        m_Capacity->ShowPieces(InventoryManager::GetFragmentData(row.Id)->Amount,
                               m_InventoryItemData
                                   ? InventoryManager::GetCurrentFactionCost(row, *m_InventoryItemData)
                                   : InventoryManager::GetComposeCost(row));
        return;
    }
    const bool gold = NeededType == InventoryUpgradeNeededType::Gold;
    // GetCurrentCost returns gold for main equipment and parts for an accessory. The needed type
    // must fit the kind of row, or the price would be compared with the wrong stock.
    m_Capacity->ShowCurrency(
        ProfileReader::GetGlobalData(gold ? Constant::Game::Gold : Constant::Game::MaterialAmount),
        InventoryManager::GetCurrentCost(row, *m_InventoryItemData));
}

void InventoryMaterialItem::OnClickMaterialItem() {
    // The description is placed under the menu form and not under this row, so it does not depend
    // on the row's own place in the window.
    m_FragmentDescriptionUICtrl->Instantiate(&Scene::Require("MenuForm(Clone)"))
        .Require<FragmentDescriptionUICtrl>()
        .Initialize(*m_DRequipment);
}

} // namespace Kavren
