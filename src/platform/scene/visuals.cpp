/*
 * Moves animators, particles and trails forward once per call, and makes the visual components
 * known to templates by type.
 */
#include "platform/scene/visuals.h"

#include "platform/core/time.h"
#include "platform/scene/animator.h"
#include "platform/scene/blob_shadow.h"
#include "platform/scene/camera.h"
#include "platform/scene/lighting.h"
#include "platform/scene/model_renderer.h"
#include "platform/scene/particle_system.h"
#include "platform/scene/scene.h"
#include "platform/scene/text_mesh.h"
#include "platform/scene/trail_renderer.h"

namespace Kavren {
namespace {

template <class Kind>
void AdvanceAll(float gameSeconds) {
    // Walks the live list itself, so an `Advance` must not enable or disable a visual of its own
    // kind.
    for (Kind* visual : Kind::Live())
        visual->Advance(visual->UnscaledTime ? Time::kFrameSeconds : gameSeconds);
}

} // namespace

void UpdateVisuals() {
    const float gameSeconds = Time::Delta();
    AdvanceAll<Animator>(gameSeconds);
    AdvanceAll<ParticleSystem>(gameSeconds);
    AdvanceAll<TrailRenderer>(gameSeconds);
}

// Has to run before a template that names one of these types is built, or its creation fails as
// unknown.
void RegisterVisualComponents() {
    Scene::Components()
        .Add<Animator, BlobShadow, Camera, Lighting, ModelRenderer, ParticleSystem, TextMesh,
             TrailRenderer>();
}

} // namespace Kavren
