#pragma once

#include "shell/forms/ui_base.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Kavren {

class StoreGoodsView;
class SubStoreUIItem;

/// The store's page: three racks that unlock one after another from the day the store first opened, and what
/// the player has to pay with. The timers run while the page is shown.
class StorePanelCtrl final : public UIBase {
public:
    void Bind(Fields& fields) override;
    void Update() override;

    /// Once each visit to the menu.
    void Init();

private:
    /// A currency that the menu's header does not show.
    struct Purse {
        void Bind(Fields& fields);

        std::string Type;
        StoreGoodsView* View = nullptr;
    };

    std::vector<SubStoreUIItem*> subStoreUIItemList;
    std::vector<Purse> m_Purses;
    /// Nothing until chapter 5 has been unlocked.
    std::optional<std::int64_t> m_OpenTime;
};

} // namespace Kavren
