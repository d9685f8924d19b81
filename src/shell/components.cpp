/*
 * Registers the shell's own component types, then has the battle, level and menu folders add
 * theirs. Boot calls this before it loads its first template, because templates can only use
 * component types that are already known.
 */
#include "shell/components.h"

#include "platform/scene/scene.h"
#include "shell/assets/custom_assets.h"
#include "shell/forms/common_button.h"
#include "shell/forms/loading_form.h"
#include "shell/forms/ugui_form.h"
#include "shell/forms/ui_base.h"
#include "shell/sdk/sdk_manager.h"

namespace Kavren {

void RegisterGameComponents() {
    Scene::Components().Add<SpritesAsset, MeshFilterAsset, SdkManager>();
    Scene::Components().Add<UGuiGroupHelper, UIBase, CommonButton, LoadingForm, LoadPanelCtrl, LoadingTip>();
    RegisterBattleComponents();
    RegisterLevelComponents();
    RegisterMenuComponents();
}

} // namespace Kavren
