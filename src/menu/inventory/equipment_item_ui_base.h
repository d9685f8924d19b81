#pragma once

#include "platform/scene/component.h"

namespace Kavren {

class Image;
struct DREquipment;
struct Sprite;

/// An item's icon in the frame of its rarity, as every slot, row, window and card shows it.
class EquipmentItemUIBase final : public Component {
public:
    void Bind(Fields& fields) override;

    void Initialize(const DREquipment& dre);
    void ShowCurrency(const Sprite* icon);

private:
    Image* m_SlotBackGround = nullptr;
    Image* ItemIcon = nullptr;
    /// The corner badge.
    Node* m_jiaobiaoObj = nullptr;
};

} // namespace Kavren
