/*
 * Makes the listed component types of the battle known to the scene's registry in a single call.
 */
#include "shell/components.h"

#include "battle/camera/shake_camera.h"
#include "battle/hero/joystick.h"
#include "battle/hero/player_animator.h"
#include "battle/hero/player_move.h"
#include "battle/hud/hp_bar_component.h"
#include "platform/scene/scene.h"

namespace Kavren {

void RegisterBattleComponents() {
    Scene::Components().Add<PlayerMove, PlayerAnimator, Joystick, ShakeCamera, HPBarComponent, HPBarItem>();
}

} // namespace Kavren
