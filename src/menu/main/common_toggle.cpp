/*
 * Ties a bag's page and tab sprite to its toggle. Start listens for changes, turns on the tab that
 * should open first, then applies the state once by hand.
 */
#include "menu/main/common_toggle.h"

#include "menu/inventory/inventory_manager.h"
#include "platform/scene/fields.h"
#include "platform/ui/image.h"
#include "platform/ui/toggle.h"
#include "shell/assets/sound_extension.h"

namespace Kavren {

void CommonToggle::Bind(Fields& fields) {
    fields.Required("m_Content", m_Content);
    fields.Required("SlotBg", SlotBg);
    fields.Required("StatusSprites", StatusSprites);
    // Show indexes this list with 0 and 1 unchecked, so a wrong size has to be caught at binding.
    if (StatusSprites.size() != 2)
        fields.Fail("StatusSprites must hold two sprites, off and on");
}

void CommonToggle::Start() {
    Toggle& toggle = GetNode().Require<Toggle>();
    toggle.AddListener([this](bool on) {
        if (on)
            SoundExtension::PlaySound(SoundExtension::kButtonSound);
        Show(on);
    });
    // The item list must be filled before Start. Tabs are told apart by node name, so renaming a
    // node in the scene breaks the choice.
    const char* first = InventoryManager::m_InventoryItemDic.empty() ? "FragmentButton" : "EquipmentButton";
    if (GetNode().Name() == first)
        toggle.SetOn(true);
    // Needed for a tab whose toggle never changes, as its listener would not run.
    Show(toggle.IsOn());
}

void CommonToggle::Show(bool on) {
    m_Content->SetActive(on);
    SlotBg->Picture = StatusSprites[on ? 1 : 0];
}

} // namespace Kavren
