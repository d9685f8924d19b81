#pragma once

#include "bake/core/context.h"

namespace Kavren::Bake {

/// content/models/<name>.yaml becomes Models/<name>.model, unless it is in a folder called "pieces".
void BakeModels(Context& context);

} // namespace Kavren::Bake
