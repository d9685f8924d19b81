#include "platform/components.h"

#include "platform/scene/scene.h"

namespace Kavren {

void RegisterPlatformComponents() {}

} // namespace Kavren
