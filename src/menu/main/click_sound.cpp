/*
 * The listener owns the action, so whatever the action captures by reference must live as long as
 * the button.
 */
#include "menu/main/click_sound.h"

#include "platform/ui/button.h"
#include "shell/assets/sound_extension.h"

namespace Kavren {

void OnClickWithSound(Button& button, std::function<void()> action) {
    button.AddListener([action = std::move(action)] {
        SoundExtension::PlaySound(SoundExtension::kButtonSound);
        action();
    });
}

} // namespace Kavren
