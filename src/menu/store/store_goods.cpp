/*
 * Lets the store treat currencies and equipment fragments alike. The type word decides: "weapon"
 * leads to an inventory stack, and other words are looked up in kCurrencies, which gives the saved
 * counter, name, icon field and change event. Owned, Add and Name branch on this, and Pay builds
 * on the first two. The view shows the same value and takes its currency icons by the same words.
 */
#include "menu/store/store_goods.h"

#include "menu/inventory/inventory_manager.h"
#include "platform/core/errors.h"
#include "platform/scene/fields.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/events/level_events.h"
#include "shell/forms/texts.h"
#include "shell/profile/profile.h"
#include "shell/utility/gold_utility.h"

namespace Kavren {

namespace {

namespace Key = Constant::Game;

template <class Event>
void Announce() {
    GameEntry::Event().Fire(Event{});
}

// What the code below needs to handle one currency word. A new currency needs a row in the table
// and its sprite field in every template that holds a view, since Bind requires them all.
struct Currency {
    std::string_view Word;
    const char* Counter;
    const char* NameKey;
    const char* SpriteField;
    // Null where no event announces a change; Add then only updates the counter.
    void (*Changed)() = nullptr;
};

constexpr Currency kCurrencies[] = {
    {"tp", Key::TeachPoint, "Training.TeachPoint", "teachPointsprite", Announce<OnTeachPointChangeEvent>},
    {"gold", Key::Gold, "Common.Gold", "goldsprite", Announce<OnGoldCollectEvent>},
    {"material", Key::MaterialAmount, "Common.Material", "materialsprite", Announce<OnMaterialChangerEvent>},
    {"honor", Key::Honor, "Leaderboard.Honor", "honorsprite"},
    {"normalkey", Key::NormalBoxKey, "TreasureBox.NormalKey", "normalkeysprite"},
    {"advancekey", Key::AdvanceBoxKey, "TreasureBox.AdvanceKey", "advancekeysprite"},
};

// Throws for a word that is not in the table, "weapon" included, so callers test IsFragments
// first.
const Currency& CurrencyOf(const StoreGoods& goods) {
    for (const Currency& currency : kCurrencies)
        if (currency.Word == goods.Type)
            return currency;
    throw AssetError(DRStore::kTable, "no goods are called \"" + goods.Type + "\"");
}

InventoryManager::Stack StackOf(const StoreGoods& goods) {
    return InventoryManager::GetFragmentData(InventoryManager::RowOf(goods.EquipmentId).Id);
}

} // namespace

StoreGoods StoreGoods::CostOf(const DRStore& offer) {
    return {offer.CostType, offer.CostNum, offer.CostWeaponId};
}

StoreGoods StoreGoods::RewardOf(const DRStore& offer) {
    return {offer.RewardType, offer.RewardNum, offer.RewardWeaponId};
}

StoreGoods StoreGoods::SalePrice(int equipmentId) {
    // Held in 64 bits so that the product does not overflow int before it is clamped: 60000 pieces
    // at 50000 each make 3000000000, above the 2147483647 that a 32-bit int can hold.
    const std::int64_t each = InventoryManager::RowOf(equipmentId).SellPrice;
    return {"gold", SaturateToInt(each * InventoryManager::GetFragmentData(equipmentId)->Amount)};
}

int StoreGoods::Owned() const {
    return IsFragments() ? StackOf(*this)->Amount : ProfileReader::GetGlobalData(CurrencyOf(*this).Counter);
}

void StoreGoods::Add(int change) const {
    if (IsFragments()) {
        const InventoryManager::Stack stack = StackOf(*this);
        // Widened before the addition, so that the sum is clamped rather than overflowing.
        stack->Amount = SaturateToInt(std::int64_t{stack->Amount} + change);
        GameEntry::Event().Fire(OnFragmentChangeEvent::Create(stack));
        return;
    }
    const Currency& currency = CurrencyOf(*this);
    ProfileReader::AddOrSubtract(currency.Counter, change);
    if (currency.Changed)
        currency.Changed();
}

bool StoreGoods::Pay() const {
    // Tested before anything is taken; owning exactly Count is enough.
    if (Owned() < Count)
        return false;
    Add(-Count);
    return true;
}

std::string StoreGoods::Name() const {
    return IsFragments() ? InventoryManager::GetFragmentName(InventoryManager::RowOf(EquipmentId))
                         : Translate(CurrencyOf(*this).NameKey);
}

void StoreGoodsView::Bind(Fields& fields) {
    // The subscript creates the map entry that the field then fills; Show looks it up by the same
    // word.
    for (const Currency& currency : kCurrencies)
        fields.Required(currency.SpriteField, m_Sprites[std::string(currency.Word)]);
    fields.Required("m_SlotIcon", m_SlotIcon);
    fields.Required("m_NumText", m_NumText);
    fields.Optional("m_SlotBg", m_SlotBg);
    fields.Optional("m_jiaobiaoObj", m_jiaobiaoObj);
    fields.Optional("m_NameText", m_NameText);
    fields.Optional("m_ShortenMaterial", m_ShortenMaterial);
}

void StoreGoodsView::Show(const StoreGoods& goods, const std::string& countPrefix) {
    // Null means a currency, and the icon, background and badge below all choose by it.
    const DREquipment* row = goods.IsFragments() ? &InventoryManager::RowOf(goods.EquipmentId) : nullptr;
    m_SlotIcon->Picture = row ? InventoryManager::GetIcon(*row) : m_Sprites[goods.Type];

    const bool shorten = goods.Type == "gold" || (m_ShortenMaterial && goods.Type == "material");
    m_NumText->SetText(countPrefix +
                       (shorten ? GoldUtility::SwitchGoldUnit(goods.Count) : std::to_string(goods.Count)));
    if (m_SlotBg)
        m_SlotBg->Picture =
            row ? InventoryManager::GetRarityBackground(*row) : InventoryManager::GetPlainBackground();
    if (m_jiaobiaoObj)
        m_jiaobiaoObj->SetActive(row && InventoryManager::HasCornerBadge(*row));
    if (m_NameText)
        m_NameText->SetText(goods.Name());
}

} // namespace Kavren
