/*
 * Boots the game in a fixed order: component types, sound groups, boot scene, then the launch
 * procedure. The groups must exist before launch, because its stored mute and volume values are
 * skipped for unknown groups.
 */
#include "shell/game_entry.h"

#include "battle/hud/hp_bar_component.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "shell/assets/asset_utility.h"
#include "shell/components.h"
#include "shell/procedures/procedure_launch.h"

namespace Kavren::GameEntry {

namespace {
HPBarComponent* s_HPBar = nullptr;
}

void Boot() {
    RegisterGameComponents();
    // Music takes two voices so that one tune can fade out under the next.
    Sound().AddGroup("Music", 2);
    Sound().AddGroup("Sound", 24);
    Sound().AddGroup("UISound", 4);

    Node& boot = Template::Load(AssetUtility::GetSceneAsset("Boot")).Instantiate(&Kavren::Scene::Root());
    Log::Debug(std::string(44, '-') + (Kavren::Scene::Find("EnterGameLoading") ? "True" : "False"));
    s_HPBar = &boot.Require("HPBar").Require<HPBarComponent>();
    Procedure().ChangeState<ProcedureLaunch>();
}

// Valid only once Boot has found the bar, since the pointer is null until then.
HPBarComponent& HPBar() {
    return *s_HPBar;
}

} // namespace Kavren::GameEntry
