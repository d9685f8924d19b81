/*
 * Fills one reward card, by one of two overloads that both end in Show. The equipment overload
 * takes name, icon, background and badge from InventoryManager, while the currency overload picks
 * a translated or fixed name and one of the sprites bound to the card.
 */
#include "levels/forms/reward_item.h"

#include "menu/inventory/inventory_manager.h"
#include "platform/scene/fields.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/forms/texts.h"
#include "shell/tables/menu_rows.h"
#include "shell/utility/gold_utility.h"

namespace Kavren {

void RewardItem::Bind(Fields& fields) {
    fields.Required("m_SlotBackGround", m_SlotBackGround);
    fields.Required("ItemIcon", ItemIcon);
    fields.Required("m_jiaobiaoObj", m_jiaobiaoObj);
    fields.Required("m_MaterialType", m_MaterialType);
    fields.Required("m_CapacityText", m_CapacityText);
    fields.Required("goldsprite", goldsprite);
    fields.Required("tpsprite", tpsprite);
    fields.Required("honorsprite", honorsprite);
    fields.Required("vigorSripte", vigorSripte);
}

void RewardItem::Initialize(const DREquipment& equipment, int amount) {
    m_CapacityText->SetText("x " + std::to_string(amount));
    // Background and badge are set only for equipment; a currency card keeps the look its template
    // gave it.
    m_SlotBackGround->Picture = InventoryManager::GetRarityBackground(equipment);
    m_jiaobiaoObj->SetActive(InventoryManager::HasCornerBadge(equipment));
    Show(InventoryManager::GetFragmentName(equipment), InventoryManager::GetIcon(equipment));
}

void RewardItem::Initialize(RewardItemType type, int rewardNum) {
    m_CapacityText->SetText(GoldUtility::SwitchGoldUnit(rewardNum));
    // Equipment has no branch here, since it needs a table row and goes through the other
    // overload. A type without a branch would change the amount text only.
    if (type == RewardItemType::Gold)
        Show(Translate("Common.Gold"), goldsprite);
    else if (type == RewardItemType::TeachPoint)
        Show(Translate("Training.TeachPoint"), tpsprite);
    else if (type == RewardItemType::Honor)
        Show(Translate("Leaderboard.Honor"), honorsprite);
    else if (type == RewardItemType::Vigor)
        Show("Vigor", vigorSripte);
}

void RewardItem::Show(std::string name, const Sprite* icon) {
    m_MaterialType->SetText(std::move(name));
    ItemIcon->Picture = icon;
}

} // namespace Kavren
