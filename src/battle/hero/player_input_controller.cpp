/*
 * Passes the joystick's calls on to the hero. Init hooks this controller to the stick; a press
 * sets the drag and WALK, the calls while it is held turn and move the hero, and the release
 * clears the drag and picks IDLE or ATTACK. IsDragging ties these together: while it is set,
 * ReturnIdle and ReturnAtk have no effect.
 */
#include "battle/hero/player_input_controller.h"

#include "battle/hero/player_ai.h"
#include "battle/hero/player_logic.h"
#include "battle/hero/player_move.h"
#include "platform/core/time.h"
#include "platform/scene/scene.h"
#include "shell/profile/profile.h"

namespace Kavren {

using PlayerState = PlayerAI::PlayerState;

void PlayerInputController::Init(PlayerLogic& hero) {
    m_PlayerLogic = &hero;
    SetDragging(false);
    // The hero is stored before this, because the stick's calls use it without a check. A scene
    // without the tag leaves the controller unhooked.
    if (Node* stick = Scene::FindWithTag("JoyStick"))
        stick->Require<Joystick>().Listener = this;
}

void PlayerInputController::Update() {
    if (!m_PlayerLogic)
        return;
    // While the stick is held, the focus event goes out on each update; at rest the hero keeps to
    // the target it has.
    if (IsDragging)
        GameEntry::Event().Fire(OnFocusEnemyEvent{});
    else
        m_PlayerLogic->m_PlayerMove->FocusEnemy(m_PlayerLogic->m_FocusTarget.Get());
}

void PlayerInputController::OnJoyStickMoveEnter() {
    if (IsHeroDown())
        return;
    SetDragging(true);
    m_PlayerLogic->m_PlayerAI->TranslateState(PlayerState::WALK);
    if (ProfileReader::GetGlobalData(Constant::Game::ReleaseToCreate) == 0)
        GameEntry::Event().Fire(OnReleaseToCreateActorEvent{});
}

void PlayerInputController::OnJoyStickMove(Vec3 direction) {
    if (IsHeroDown())
        return;
    const PlayerData& data = *m_PlayerLogic->m_PlayerData;
    GetNode().LookAlong(direction);
    if (!data.bFrozen)
        m_PlayerLogic->m_PlayerMove->OnMove(direction, static_cast<float>(data.MoveSpeed), Time::Delta());
}

void PlayerInputController::OnJoyStickMoveEnd() {
    // Also for a dead hero: with the drag left set, it would not fire after its revival.
    SetDragging(false);
    // The drag has to be cleared before this, or neither call would change the state.
    if (m_PlayerLogic->StopShooting)
        ReturnIdle();
    else
        ReturnAtk();
}

void PlayerInputController::ReturnIdle() {
    if (!IsHeroDown() && !IsDragging)
        m_PlayerLogic->m_PlayerAI->TranslateState(PlayerState::IDLE);
}

void PlayerInputController::ReturnAtk() {
    if (!IsHeroDown() && !IsDragging)
        m_PlayerLogic->m_PlayerAI->TranslateState(PlayerState::ATTACK);
}

bool PlayerInputController::IsHeroDown() const {
    return m_PlayerLogic->m_PlayerAI->CurrentPlayerState() == PlayerState::DEAD;
}

void PlayerInputController::SetDragging(bool dragging) {
    IsDragging = dragging;
    GetNode().Require("RunDust").SetActive(dragging);
    GetNode().Require("Direction").SetActive(dragging);
}

} // namespace Kavren
