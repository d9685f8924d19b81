#include "platform/components.h"

#include "platform/scene/visuals.h"
#include "platform/ui/ui_system.h"

namespace Kavren {

void RegisterPlatformComponents() {
    RegisterVisualComponents();
    Ui::RegisterComponents();
}

} // namespace Kavren
