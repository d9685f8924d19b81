#pragma once

#include "levels/rooms/check_point_action.h"

namespace Kavren {

class CheckPointManager;

using CheckPointAction = RoomAction<CheckPointManager>;

/// The actions of the chapter game and of its tutorial, by class name.
const Registry<CheckPointAction>& CheckPointActionFactory();

} // namespace Kavren
