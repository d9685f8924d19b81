#pragma once

#include "battle/hero/player_animator.h"
#include "shell/forms/ui_base.h"

namespace Kavren {

class RawImage;
class Text;
struct InventoryItemData;

/// The hero that the camera "RenderPlayerCamera" draws for the character panel.
class PlayerModelUIController final : public PlayerAnimator {};

/// The character panel: the slots for what is worn, the hero's values, and a live picture of the hero in the
/// worn armor's skin with the worn weapon's gun.
class CharacterEquipmentCtrl final : public UIBase {
public:
    void Bind(Fields& fields) override;

    void Initialize();
    /// The character slot in which `item` is worn, or null.
    Node* SlotOf(const InventoryItemData& item) const;

private:
    template <class... Event>
    void RefreshOn();
    void SetUpWindows();

    /// Its children are the character slots, in order.
    Node* m_SlotParent = nullptr;
    Text* m_AtkTotalValueText = nullptr;
    Text* m_HpTotalValueText = nullptr;
    Text* m_ReduceHurtTotalValueText = nullptr;
    RawImage* m_ModelImage = nullptr;

    Handle<PlayerModelUIController> m_PlayerModelUIController;
};

} // namespace Kavren
