#pragma once

#include "bake/core/context.h"

namespace Kavren::Bake {

/// content/rooms/<name>.yaml becomes the template Entities/SpawnPoint/<name>, built of content/parts/rooms/.
void BakeRooms(Context& context);

} // namespace Kavren::Bake
