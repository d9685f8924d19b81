#pragma once

#include "platform/core/math.h"

#include <string>

namespace Kavren {

/// Fills the current GL window with a fatal error's message. It uses no asset and no shader, since any of
/// them may be what failed.
void DrawErrorScreen(Vec2 windowSize, const std::string& message);

} // namespace Kavren
