#include "shell/components.h"

#include "menu/main/menu_form.h"
#include "platform/scene/scene.h"

namespace Kavren {

void RegisterMenuComponents() {
    Scene::Components().Add<MenuForm>();
}

} // namespace Kavren
