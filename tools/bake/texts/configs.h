#pragma once

#include "bake/core/context.h"

namespace Kavren::Bake {

/// content/configs/<Name>.tsv becomes Configs/<Name>.bytes.
void BakeConfigs(Context& context);

} // namespace Kavren::Bake
