#pragma once

#include "bake/core/context.h"

namespace Kavren::Bake {

/// The glyphs in use become a signed distance field, Fonts/font.png, with their metrics in Fonts/font.json.
/// The edge is at 128, and the values fall to 0 over `spread` pixels outside it.
void BakeFont(Context& context);

} // namespace Kavren::Bake
