#pragma once

#include "shell/forms/ui_base.h"

#include <functional>
#include <string>

namespace Kavren {

class Button;
class StoreGoodsView;
class Text;
struct DRStore;
struct StoreGoods;

/// What the store's two popups share: goods above, goods below, a button that makes the deal and one that
/// does not. Either closes the popup.
class StorePopup : public UIBase {
public:
    void Bind(Fields& fields) override;

protected:
    void Show(const std::string& title, const StoreGoods& top, const std::string& bottomLabel,
              const StoreGoods& bottom, std::function<void()> deal);

private:
    Button* OkButton = nullptr;
    Button* m_CloseButton = nullptr;
    Text* m_titleText = nullptr;
    Text* m_BottomText = nullptr;
    StoreGoodsView* m_Top = nullptr;
    StoreGoodsView* m_Bottom = nullptr;
};

/// The popup of an offer. An exchange that cannot be paid does nothing, and says nothing.
class StoreExchangeDetialItem final : public StorePopup {
public:
    void Initialize(const DRStore& drs);

private:
    static void ExchangeDone(const DRStore& drs);
};

/// The popup that turns a whole stack of fragments into gold.
class StoreSellFragItem final : public StorePopup {
public:
    void Initialize(int equipmentId);

private:
    static void SellDone(int equipmentId);
};

} // namespace Kavren
