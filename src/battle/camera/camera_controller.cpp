/*
 * Follows the hero within fixed limits, and hands the height to tweens when a camera event
 * arrives. Widening stops the following and raises the camera; the shrinking afterwards places it
 * behind the hero, lowers it and lets the following resume.
 */
#include "battle/camera/camera_controller.h"

#include "platform/tween/tween.h"
#include "shell/events/battle_events.h"
#include "shell/game_entry.h"

#include <algorithm>

namespace Kavren {

namespace {
constexpr float kFollowHeight = 12;
constexpr float kRaisedHeight = 14;
constexpr float kBehindHero = 5;
} // namespace

void CameraController::Init(Node& player) {
    MainPlayer = &player;
    IsChanging = false;
    GameEntry::Event().Subscribe<OnExplandCameraEvent>(this, [this](const OnExplandCameraEvent& event) {
        if (event.Widen)
            ExplandCamera();
        else
            ShrinkCamera();
    });
}

void CameraController::Update() {
    if (!MainPlayer || IsChanging)
        return;
    const Vec3 hero = MainPlayer->DrawPosition();
    // A hero at z = 10 asks for 10 - 5 = 5 and gets 3.8; one at z = -3 asks for -8 and gets -5.
    GetNode().SetPosition(
        {std::clamp(hero.x, -0.75f, 0.75f), kFollowHeight, std::clamp(hero.z - kBehindHero, -5.f, 3.8f)});
}

void CameraController::ExplandCamera() {
    IsChanging = true;
    Tween::MoveY(GetNode(), kRaisedHeight, 0.4f).SetEase(Ease::InOutCubic);
}

void CameraController::ShrinkCamera() {
    if (!MainPlayer)
        return;
    const Vec3 hero = MainPlayer->Position();
    // Starts from the full raised height, wherever the raise had got to, and from the hero's
    // present place.
    GetNode().SetPosition({hero.x, kRaisedHeight, hero.z - kBehindHero});
    Tween::MoveY(GetNode(), kFollowHeight, 0.5f).SetEase(Ease::InOutCubic).OnComplete([this] {
        IsChanging = false;
    });
}

} // namespace Kavren
