/*
 * Applies the language and stored sound settings on entry, then moves to preloading on the first
 * update.
 */
#include "shell/procedures/procedure_launch.h"

#include "menu/stamina/main_manager.h"
#include "shell/assets/sound_extension.h"
#include "shell/game_entry.h"
#include "shell/procedures/procedure_preload.h"
#include "shell/profile/constant.h"

#include <algorithm>

namespace Kavren {

void ProcedureLaunch::OnEnter() {
    Settings& settings = GameEntry::Setting();
    settings.SetString(Constant::Setting::Language, "English");
    GameEntry::Localization().SetLanguage("English");

    for (const std::string group : {"Music", "Sound", "UISound"}) {
        // Mute and SetVolume apply the stored value and write it back.
        SoundExtension::Mute(group, settings.GetBool(Constant::Setting::SoundGroupMuted(group)));
        // Without a stored volume, music starts at 0.3 and the other groups at 1. The clamp below
        // turns a stored 1.4 into 1.
        const float volume =
            settings.GetFloat(Constant::Setting::SoundGroupVolume(group), group == "Music" ? 0.3f : 1.f);
        SoundExtension::SetVolume(group, std::clamp(volume, 0.f, 1.f));
    }
    MainManager::Init();
}

void ProcedureLaunch::OnUpdate(float, float) {
    ChangeState<ProcedurePreload>();
}

} // namespace Kavren
