#include "platform/components.h"

#include "platform/scene/visuals.h"

namespace Kavren {

void RegisterPlatformComponents() {
    RegisterVisualComponents();
}

} // namespace Kavren
