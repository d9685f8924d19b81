/*
 * Fills the store's racks with cards and runs the clocks of the timed ones. A timed rack keeps two
 * things in the save, its list of offers and the moment its period began; TickLock opens the rack,
 * and TickRefresh counts down from that moment and draws again when the period is over. Exchange
 * and sale events take cards away or rebuild the fragment rack. Init must come before the timing
 * methods, since they find their rules by the group it sets.
 */
#include "menu/store/store_racks.h"

#include "menu/inventory/inventory_manager.h"
#include "menu/store/store_manager.h"
#include "menu/store/store_reward_item.h"
#include "platform/scene/fields.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shell/profile/profile.h"
#include "shell/sdk/sdk_manager.h"
#include "shell/utility/timer_utility.h"

namespace Kavren {

namespace {

// Moments and periods are in milliseconds; only the countdown texts use seconds.
constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kHour = 3600 * kSecond;
// Inclusive: fragments of a level 7 row are listed, those of level 8 are not.
constexpr int kRarestForSale = 7;

struct RackRules {
    const char* StampKey;
    std::int64_t Period;
    /// After the store's opening.
    std::int64_t UnlockDelay;
};

// Groups count from 1 and the array from 0, so the group must lie between 1 and kRackCount. Group
// 2 gets the second entry: a period of 12 hours, unlocked 12 hours after the opening.
const RackRules& RulesOf(int group) {
    static constexpr RackRules kRacks[StoreManager::kRackCount] = {
        {Constant::Game::RackOneTimes, kHour, 0},
        {Constant::Game::RackTwoTimes, 12 * kHour, 12 * kHour},
        {Constant::Game::RackThreeTimes, 72 * kHour, 72 * kHour},
    };
    return kRacks[group - 1];
}

} // namespace

void StoreShelf::Bind(Fields& fields) {
    fields.Required("m_StoreRewardItem", m_StoreRewardItem);
    fields.Required("m_Container", m_Container);
    fields.Required("m_EmptyNote", m_EmptyNote);
}

// The new card is blank until the caller runs one of its Initial methods.
StoreRewardItem& StoreShelf::AddCard() {
    return m_StoreRewardItem->Instantiate(m_Container).Require<StoreRewardItem>();
}

void StoreShelf::RemoveCard(int id) {
    for (Node* card : m_Container->Children())
        if (card->Require<StoreRewardItem>().Id == id)
            card->Destroy();
    UpdateEmptyNote();
}

void StoreShelf::Clear() {
    m_Container->DestroyChildren();
}

void StoreShelf::UpdateEmptyNote() {
    m_EmptyNote->SetActive(m_Container->ChildCount() == 0);
}

std::vector<int> StoreShelf::CardIds() const {
    std::vector<int> ids;
    for (const Node* card : m_Container->Children())
        ids.push_back(card->Require<StoreRewardItem>().Id);
    return ids;
}

void SubStoreUIItem::Bind(Fields& fields) {
    // The template and the empty note are private to StoreShelf, so only its own Bind can fill
    // them.
    StoreShelf::Bind(fields);
    fields.Required("m_RefreshButton", m_RefreshButton);
    fields.Required("m_Countdown", m_Countdown);
    fields.Required("m_CountdownText", m_CountdownText);
    fields.Required("m_Lock", m_Lock);
    fields.Required("m_LockText", m_LockText);
}

void SubStoreUIItem::Init(int group) {
    groupId = group;
    CreateStoreRewardItem(StoreManager::GetCurrentGroupItems(groupId));
    m_RefreshButton->AddListener([this] {
        SdkManager::OfferVideo(*this, RewardIndex::StoreRefresh, [this] {
            RefeshGroupItem();
            SdkManager::LogAppEvent("RefreshStore");
        });
    });
    GameEntry::Event().Subscribe<OnExchangeGoodEvent>(this, [this](const OnExchangeGoodEvent& event) {
        if (event.GroupId != groupId)
            return;
        // The card must go first, because the list saved next is read back from the cards that
        // remain.
        RemoveCard(event.StoreId);
        StoreManager::SaveCurrentGroupItems(groupId, CardIds());
    });
}

void SubStoreUIItem::CheckPersistenceStoreTime(std::int64_t now) {
    const RackRules& rules = RulesOf(groupId);
    const std::optional<std::int64_t> stamp = StoreManager::ReadMoment(rules.StampKey);
    // On the one-hour rack a stamp 61 minutes old is replaced by now, and one 59 minutes old
    // stays. Run before TickRefresh, this gives an overdue rack a full countdown instead of a
    // draw.
    if (!stamp || now - *stamp > rules.Period)
        GameEntry::Setting().SetLong(rules.StampKey, now);
}

void SubStoreUIItem::SetLocked(bool locked, std::int64_t now) {
    isLock = locked;
    m_Lock->SetActive(locked);
    m_Container->SetActive(!locked);
    m_Countdown->SetActive(!locked);
    m_RefreshButton->Interactable = !locked;
    const char* stampKey = RulesOf(groupId).StampKey;
    // The stamp is written only if there is none, so opening a rack again does not restart its
    // countdown.
    if (!locked && !StoreManager::ReadMoment(stampKey))
        GameEntry::Setting().SetLong(stampKey, now);
}

std::int64_t SubStoreUIItem::UnlockTime(std::int64_t openTime) const {
    return openTime + RulesOf(groupId).UnlockDelay;
}

void SubStoreUIItem::TickLock(std::int64_t openTime, std::int64_t now) {
    // The division drops the fraction: 1999 ms left shows as 1 second, and 999 ms gives 0, which
    // opens the rack.
    const std::int64_t secondsLeft = (UnlockTime(openTime) - now) / kSecond;
    if (secondsLeft < 1)
        SetLocked(false, now);
    else
        m_LockText->SetText(TimerUtility::ClockText(secondsLeft));
}

void SubStoreUIItem::TickRefresh(std::int64_t now) {
    const RackRules& rules = RulesOf(groupId);
    // Without a stamp the period counts from 0, which is long past, so the rack draws at once.
    const std::int64_t stamp = StoreManager::ReadMoment(rules.StampKey).value_or(0);
    const std::int64_t secondsLeft = (stamp + rules.Period - now) / kSecond;
    if (secondsLeft < 1)
        RefeshGroupItem();
    else
        m_CountdownText->SetText(TimerUtility::ClockText(secondsLeft));
}

void SubStoreUIItem::CreateStoreRewardItem(const std::vector<int>& ids) {
    Clear();
    for (const int id : ids)
        AddCard().Initial(GameEntry::Table<DRStore>().Get(id));
    UpdateEmptyNote();
}

void SubStoreUIItem::RefeshGroupItem() {
    CreateStoreRewardItem(StoreManager::GetNewGroupItems(groupId));
    // Starts a full period after a timed draw and after a video alike. The clock is read here
    // because the video's callback has no time to pass in.
    GameEntry::Setting().SetLong(RulesOf(groupId).StampKey, StoreManager::Now());
}

void SubStoreSellFragItem::OnEnable() {
    CreateStoreRewardItem();
    EventBus& events = GameEntry::Event();
    // An exchange can change any stack, so the whole rack is rebuilt; a sale empties a single
    // stack, so removing its card is enough.
    events.Subscribe<OnExchangeGoodEvent>(this, [this](const auto&) { CreateStoreRewardItem(); });
    events.Subscribe<OnSellFragEvent>(
        this, [this](const OnSellFragEvent& event) { RemoveCard(event.EquipmentId); });
}

void SubStoreSellFragItem::OnDisable() {
    // OnEnable subscribes at every showing, so without this the handlers would pile up.
    GameEntry::Event().UnsubscribeAll(this);
}

void SubStoreSellFragItem::CreateStoreRewardItem() {
    Clear();
    for (const InventoryManager::Stack& stack : InventoryManager::m_FragmentDataList) {
        const DREquipment& row = InventoryManager::RowOf(stack->Id);
        if (stack->Amount > 0 && !InventoryManager::IsAccessory(row) && row.Level <= kRarestForSale)
            AddCard().Initial(row);
    }
    UpdateEmptyNote();
}

} // namespace Kavren
