/*
 * Shows a page while its toggle is on, with a sound when it is turned on.
 */
#include "menu/main/main_toggle.h"

#include "platform/scene/fields.h"
#include "platform/ui/toggle.h"
#include "shell/assets/sound_extension.h"

namespace Kavren {

namespace {
constexpr int kTabSound = 10050;
}

void MainToggle::Bind(Fields& fields) {
    fields.Required("m_Content", m_Content);
}

void MainToggle::Awake() {
    Toggle& toggle = GetNode().Require<Toggle>();
    toggle.AddListener([this](bool on) { OnClickToggleButton(on); });
    // The starting state is applied directly, not through the handler, so opening the menu plays
    // no tab sound.
    m_Content->SetActive(toggle.IsOn());
}

void MainToggle::OnClickToggleButton(bool on) {
    if (on)
        SoundExtension::PlaySound(kTabSound);
    m_Content->SetActive(on);
}

} // namespace Kavren
