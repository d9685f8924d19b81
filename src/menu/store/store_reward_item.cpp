/*
 * Fills one card of a rack, either with an offer or with a stack of the player's fragments, and
 * opens the matching popup on a tap. Both forms share the same views and button and differ in
 * where the goods come from and which template is used. Id is what the racks later use to find the
 * card, so it is set first.
 */
#include "menu/store/store_reward_item.h"

#include "menu/inventory/inventory_manager.h"
#include "menu/store/store_goods.h"
#include "menu/store/store_popups.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "shell/assets/sound_extension.h"

namespace Kavren {

void StoreRewardItem::Bind(Fields& fields) {
    fields.Required("m_Button", m_Button);
    fields.Required("m_Reward", m_Reward);
    fields.Required("m_Cost", m_Cost);
    fields.Required("m_StoreExchangeDetialItem", m_StoreExchangeDetialItem);
    fields.Required("m_StoreSellFragItem", m_StoreSellFragItem);
}

// Run one Initial, once, on a new card, as each adds a listener to the button. The row is held by
// reference and must outlive the card.
void StoreRewardItem::Initial(const DRStore& drs) {
    Id = drs.Id;
    GetNode().SetName("Offer" + std::to_string(Id));
    m_Reward->Show(StoreGoods::RewardOf(drs), "x");
    m_Cost->Show(StoreGoods::CostOf(drs));
    m_Button->AddListener([this, &drs] {
        OpenPopup(*m_StoreExchangeDetialItem).Require<StoreExchangeDetialItem>().Initialize(drs);
    });
}

void StoreRewardItem::Initial(const DREquipment& dre) {
    Id = dre.Id;
    GetNode().SetName("Sale" + std::to_string(Id));
    m_Reward->Show(StoreGoods::SalePrice(Id));
    // The amount shown is the one held when the card is built; the popup looks it up again.
    m_Cost->Show(StoreGoods::Fragments(Id, InventoryManager::GetFragmentData(Id)->Amount));
    m_Button->AddListener(
        [this] { OpenPopup(*m_StoreSellFragItem).Require<StoreSellFragItem>().Initialize(Id); });
}

// Under the form and not the store's page, so that it also covers the header and the tabs.
Node& StoreRewardItem::OpenPopup(const Template& popup) {
    SoundExtension::PlaySound(SoundExtension::kButtonSound);
    return popup.Instantiate(&Scene::Require("MenuForm(Clone)"));
}

} // namespace Kavren
