/*
 * Fixes the order of work in a frame and when sound is suspended and progress saved. Frame handles
 * input, then runs either the ad or the game, then lays out the UI and updates the audio state.
 * While an ad shows, GameFrame is skipped, so scene, physics and tweens stand still.
 */
#include "platform/host/engine.h"

#include "platform/components.h"
#include "platform/core/time.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"
#include "platform/scene/visuals.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_system.h"

#include <algorithm>

namespace Kavren {

Rect FitViewport(Vec2 windowSize) {
    // A 1600x900 window is too wide and gives 506x900 at (547, 0); a 900x2400 one is too tall and
    // gives 900x2100 at (0, 150).
    const Vec2 size = glm::round(
        Vec2(std::min(windowSize.x, windowSize.y * 9 / 16), std::min(windowSize.y, windowSize.x * 21 / 9)));
    const Vec2 corner = glm::floor((windowSize - size) / 2.f);
    return {corner, corner + size};
}

Engine::Engine(AudioDevice& audio, std::unique_ptr<SaveStore> store)
    : m_Audio(audio), m_Framework(audio, std::move(store)) {
    RegisterPlatformComponents();
}

void Engine::Frame() {
    Ui::ProcessInput();
    if (m_Framework.Ads.IsShowing())
        m_Framework.Ads.Update(Time::kFrameSeconds);
    else
        GameFrame();
    Ui::UpdateLayout();
    UpdateAudio();
}

void Engine::GameFrame() {
    if (Time::BeginFrame())
        Physics::Step();
    Scene::Update();
    m_Framework.Update(Time::Delta(), Time::kFrameSeconds);
    Tween::UpdateAll();
    UpdateVisuals();
    Scene::LateUpdate();
}

void Engine::SetHidden(bool hidden) {
    m_Hidden = hidden;
    UpdateAudio();
    if (hidden) {
        Ui::Cancel();
        SaveNow();
    }
}

void Engine::SaveNow() {
    // Delivered before the flush, so that settings changed by a handler are still written.
    m_Framework.Events.Deliver();
    m_Framework.Settings.Flush();
}

void Engine::UpdateAudio() {
    const bool suspended = m_Hidden || m_Framework.Ads.IsShowing();
    // The device is told only when the state changes, though this runs every frame.
    if (suspended != m_AudioSuspended)
        m_Audio.SetSuspended(suspended);
    m_AudioSuspended = suspended;
}

} // namespace Kavren
