#pragma once

#include "bake/core/context.h"

namespace Kavren::Bake {

/// One step for each kind of source, the slowest first so that their jobs start early.
std::vector<Context::Step> AllSteps();

} // namespace Kavren::Bake
