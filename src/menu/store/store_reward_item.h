#pragma once

#include "shell/forms/ui_base.h"

namespace Kavren {

class Button;
class StoreGoodsView;
class Template;
struct DREquipment;
struct DRStore;

/// One card on a rack: what the player gets above, what it costs below. A tap opens its popup.
class StoreRewardItem final : public UIBase {
public:
    void Bind(Fields& fields) override;

    void Initial(const DRStore& drs);
    /// The sale of that row's fragments.
    void Initial(const DREquipment& dre);

    /// The Store or Equipment row.
    int Id = 0;

private:
    static Node& OpenPopup(const Template& popup);

    Button* m_Button = nullptr;
    StoreGoodsView* m_Reward = nullptr;
    StoreGoodsView* m_Cost = nullptr;
    const Template* m_StoreExchangeDetialItem = nullptr;
    const Template* m_StoreSellFragItem = nullptr;
};

} // namespace Kavren
