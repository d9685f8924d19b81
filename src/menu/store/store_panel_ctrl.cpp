#include "menu/store/store_panel_ctrl.h"

#include "menu/main/module_item.h"
#include "menu/store/store_goods.h"
#include "menu/store/store_manager.h"
#include "menu/store/store_racks.h"
#include "platform/scene/fields.h"
#include "shell/profile/profile.h"

namespace Kavren {

namespace {
namespace Key = Constant::Game;
} // namespace

void StorePanelCtrl::Purse::Bind(Fields& fields) {
    fields.Required("type", Type);
    fields.Required("view", View);
}

void StorePanelCtrl::Bind(Fields& fields) {
    fields.Required("subStoreUIItemList", subStoreUIItemList);
    if (subStoreUIItemList.size() != StoreManager::kRackCount)
        fields.Get("subStoreUIItemList").Fail("needs three racks");
    fields.Required("m_Purses", m_Purses);
}

void StorePanelCtrl::Init() {
    const std::int64_t now = StoreManager::Now();
    m_OpenTime = StoreManager::ReadMoment(Key::StoreOpenTime);
    if (!m_OpenTime &&
        ProfileReader::GetGlobalData(Key::CurrentUnlockChapter) >= UnlockChapterOf(Module::商店)) {
        m_OpenTime = now;
        GameEntry::Setting().SetLong(Key::StoreOpenTime, now);
    }

    for (int group = 1; group <= StoreManager::kRackCount; ++group) {
        SubStoreUIItem& rack = *subStoreUIItemList[group - 1];
        rack.Init(group);
        rack.SetLocked(group > 1 && (!m_OpenTime || rack.UnlockTime(*m_OpenTime) > now), now);
    }
    if (!m_OpenTime)
        return;
    // A period that ran out while the player was away starts again with the old offers. The first rack is
    // spared that once it is no longer the only one, and draws new offers when the page is shown.
    const bool onlyFirstOpen = subStoreUIItemList[1]->isLock;
    for (SubStoreUIItem* rack : subStoreUIItemList)
        if (!rack->isLock && (onlyFirstOpen || rack != subStoreUIItemList[0]))
            rack->CheckPersistenceStoreTime(now);
}

void StorePanelCtrl::Update() {
    if (!m_OpenTime)
        return;
    const std::int64_t now = StoreManager::Now();
    for (SubStoreUIItem* rack : subStoreUIItemList) {
        if (rack->isLock)
            rack->TickLock(*m_OpenTime, now);
        if (!rack->isLock)
            rack->TickRefresh(now);
    }
    for (const Purse& purse : m_Purses)
        purse.View->Show({purse.Type, StoreGoods{purse.Type}.Owned()});
}

} // namespace Kavren
