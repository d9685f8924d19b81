#include "shell/components.h"

#include "levels/chapter/check_point.h"
#include "levels/chapter/check_point_manager.h"
#include "levels/endless/endless_check_point.h"
#include "levels/rooms/gear_controller.h"
#include "levels/rooms/hide_by_boundary.h"
#include "platform/scene/scene.h"

namespace Kavren {

void RegisterLevelComponents() {
    Scene::Components().Add<CheckPointManager, CheckPoint, CheckPointWave, GearController, HideByBoundary>();
    Scene::Components().Add<EndlessCheckPointManager, EndlessCheckPoint, EndlessCheckPointWave>();
}

} // namespace Kavren
