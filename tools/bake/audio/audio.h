#pragma once

#include "bake/core/context.h"

namespace Kavren::Bake {

/// music/<name>.abc becomes Music/BackGroundMusic/<name>.ogg, a levelled loop.
void BakeMusic(Context& context);

/// Each recipe of sounds/*.yaml becomes Music/Sounds/<its key>.ogg, levelled.
void BakeSounds(Context& context);

} // namespace Kavren::Bake
