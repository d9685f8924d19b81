#pragma once

#include "battle/hero/joystick.h"

namespace Kavren {

class PlayerLogic;

/// Turns the joystick into the hero's movement and states: it walks while the stick is held, and otherwise
/// faces its target and fires. The battle pause does not stop it.
class PlayerInputController final : public JoystickListener {
public:
    void Init(PlayerLogic& hero);
    void Update() override;

    void OnJoyStickMoveEnter() override;
    void OnJoyStickMove(Vec3 direction) override;
    void OnJoyStickMoveEnd() override;

    /// Neither does anything while the hero is dead or being steered.
    void ReturnIdle();
    void ReturnAtk();

private:
    bool IsHeroDown() const;
    void SetDragging(bool dragging);

    Handle<PlayerLogic> m_PlayerLogic;
    bool IsDragging = false;
};

} // namespace Kavren
