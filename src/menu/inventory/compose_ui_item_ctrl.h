#pragma once

#include "menu/inventory/item_popup.h"

namespace Kavren {

/// The window in which a stack of fragments becomes a newly rolled item.
class ComposeUIItemCtrl final : public ItemWindow {
public:
    void Bind(Fields& fields) override;

    void Initialize(const DREquipment& equipment);

private:
    void OnClickComposeButton();

    Button* m_ComposeButton = nullptr;
};

} // namespace Kavren
