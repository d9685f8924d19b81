#pragma once

#include "bake/core/context.h"

namespace Kavren::Bake {

/// The SVG files of content/pictures become the pages Atlases/<n>.png and their index, Atlases/atlas.json.
void BakeAtlas(Context& context);

} // namespace Kavren::Bake
