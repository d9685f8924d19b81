/*
 * Shows the popups for an exchange and for a sale of fragments, and carries out the deal once it
 * is confirmed. Each Initialize works out the goods for both sides and hands Show a callback,
 * which the OK button runs before it destroys the popup. A finished deal is announced by an event,
 * from which the racks update their cards.
 */
#include "menu/store/store_popups.h"

#include "menu/inventory/inventory_manager.h"
#include "menu/store/store_goods.h"
#include "platform/scene/fields.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shell/assets/sound_extension.h"
#include "shell/forms/texts.h"
#include "shell/game_entry.h"

namespace Kavren {

namespace {
// The id must have fragment data, for the result is dereferenced here.
StoreGoods WholeStack(int equipmentId) {
    return StoreGoods::Fragments(equipmentId, InventoryManager::GetFragmentData(equipmentId)->Amount);
}
} // namespace

void StorePopup::Bind(Fields& fields) {
    fields.Required("OkButton", OkButton);
    fields.Required("m_CloseButton", m_CloseButton);
    fields.Required("m_titleText", m_titleText);
    fields.Required("m_BottomText", m_BottomText);
    fields.Required("m_Top", m_Top);
    fields.Required("m_Bottom", m_Bottom);
}

void StorePopup::Show(const std::string& title, const StoreGoods& top, const std::string& bottomLabel,
                      const StoreGoods& bottom, std::function<void()> deal) {
    m_titleText->SetText(title);
    m_Top->Show(top);
    m_BottomText->SetText(bottomLabel);
    m_Bottom->Show(bottom);
    OkButton->AddListener([this, deal = std::move(deal)] {
        deal();
        GetNode().Destroy();
    });
    m_CloseButton->AddListener([this] {
        SoundExtension::PlaySound(SoundExtension::kButtonSound);
        GetNode().Destroy();
    });
}

void StoreExchangeDetialItem::Initialize(const DRStore& drs) {
    const StoreGoods cost = StoreGoods::CostOf(drs);
    const StoreGoods reward = StoreGoods::RewardOf(drs);
    // The row is captured by reference, so it must outlive the popup.
    const auto deal = [&drs] { ExchangeDone(drs); };
    // The type changes only the layout: a "sell" offer puts the cost on top, any other puts the
    // reward there. ExchangeDone takes the cost and gives the reward either way.
    if (drs.ExchangeType == "sell")
        Show(Translate("Store.Sell"), cost, Translate("Store.Acquire"), reward, deal);
    else
        Show(Translate("Store.Exchange"), reward, Translate("Store.Cost"), cost, deal);
}

void StoreExchangeDetialItem::ExchangeDone(const DRStore& drs) {
    // Payment decides the rest: when it fails, nothing is granted and no event takes the offer's
    // card off its rack.
    if (!StoreGoods::CostOf(drs).Pay())
        return;
    StoreGoods::RewardOf(drs).Grant();
    GameEntry::Event().Fire(OnExchangeGoodEvent{drs.Id, drs.GroupId});
}

void StoreSellFragItem::Initialize(int equipmentId) {
    Show("出售", WholeStack(equipmentId), "获得", StoreGoods::SalePrice(equipmentId),
         [equipmentId] { SellDone(equipmentId); });
}

// Price and stack are looked up again at the tap, not carried over from Initialize.
void StoreSellFragItem::SellDone(int equipmentId) {
    SoundExtension::PlaySound(SoundExtension::kButtonSound);
    StoreGoods::SalePrice(equipmentId).Grant();
    WholeStack(equipmentId).Pay();
    GameEntry::Event().Fire(OnSellFragEvent{equipmentId});
}

} // namespace Kavren
