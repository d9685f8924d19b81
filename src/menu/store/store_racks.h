#pragma once

#include "shell/forms/ui_base.h"

#include <cstdint>
#include <vector>

namespace Kavren {

class Button;
class StoreRewardItem;
class Template;
class Text;

/// A shelf of cards.
class StoreShelf : public UIBase {
public:
    void Bind(Fields& fields) override;

protected:
    StoreRewardItem& AddCard();
    void RemoveCard(int id);
    void Clear();
    /// Shows the note that stands in for the cards when there are none.
    void UpdateEmptyNote();
    std::vector<int> CardIds() const;

    Node* m_Container = nullptr;

private:
    const Template* m_StoreRewardItem = nullptr;
    Node* m_EmptyNote = nullptr;
};

/// One of the three racks of offers. It is locked until its time has come, and then draws new offers each
/// period or for a video.
class SubStoreUIItem final : public StoreShelf {
public:
    void Bind(Fields& fields) override;

    /// Shows the saved offers, or draws the first.
    void Init(int group);
    /// Starts a new period unless one is running, and keeps the offers.
    void CheckPersistenceStoreTime(std::int64_t now);
    void SetLocked(bool locked, std::int64_t now);
    /// `openTime` is when the store first opened.
    std::int64_t UnlockTime(std::int64_t openTime) const;
    void TickLock(std::int64_t openTime, std::int64_t now);
    void TickRefresh(std::int64_t now);

    bool isLock = false;

private:
    void CreateStoreRewardItem(const std::vector<int>& ids);
    void RefeshGroupItem();

    Button* m_RefreshButton = nullptr;
    /// Shown while the rack is open, with the time to its next draw.
    Node* m_Countdown = nullptr;
    Text* m_CountdownText = nullptr;
    Node* m_Lock = nullptr;
    Text* m_LockText = nullptr;
    int groupId = 1;
};

/// The rack of the player's own fragments, built anew whenever the page is shown or an exchange is made.
class SubStoreSellFragItem final : public StoreShelf {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CreateStoreRewardItem();
};

} // namespace Kavren
