/*
 * Adds the colliders, Body and AdCard to the scene's component registry, and leaves visual and
 * interface components to their own registration functions.
 */
#include "platform/components.h"

#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "platform/scene/visuals.h"
#include "platform/services/ad_card.h"
#include "platform/ui/ui_system.h"

namespace Kavren {

void RegisterPlatformComponents() {
    Scene::Components().Add<BoxCollider, SphereCollider, CapsuleCollider, Body, AdCard>();
    RegisterVisualComponents();
    Ui::RegisterComponents();
}

} // namespace Kavren
