/*
 * Moves the node along a given direction and plays footsteps on the way. The sound timer advances
 * only while there is a direction, so standing still pauses it.
 */
#include "battle/hero/player_move.h"

#include "platform/scene/node.h"
#include "shell/assets/sound_extension.h"

namespace Kavren {

namespace {
constexpr float FootSoundPlayWaitTime = 0.3f;
constexpr int kFootSound = 10000;
} // namespace

void PlayerMove::FocusEnemy(const Node* enemy) {
    if (enemy)
        GetNode().LookAlong(Flat(enemy->Position() - GetNode().Position()));
}

void PlayerMove::OnMove(Vec3 direction, float runSpeed, float deltatime) {
    if (direction == kZero)
        return;
    PlayFootSound(deltatime);
    GetNode().Translate(direction * deltatime * runSpeed * 0.01f);
}

void PlayerMove::PlayFootSound(float deltatime) {
    countTime += deltatime;
    if (countTime < FootSoundPlayWaitTime)
        return;
    // Flips between 0 and 1, so 10001 plays first and then 10000 in turn.
    footindex = 1 - footindex;
    SoundExtension::PlaySound(kFootSound + footindex);
    countTime = 0;
}

} // namespace Kavren
