#pragma once

#include "drive/bot/eyes.h"
#include "platform/core/random.h"

#include <deque>

namespace Kavren {

class PlayerLogic;

/// The bot in a room: it stands to fire, dodges, walks round what blocks its shots, and makes for the door
/// when the room is empty. It knows where the hero is now, but everything else as it was a reaction time ago.
class Fighter {
public:
    Fighter(std::uint64_t seed, bool dodges) : m_Random(seed), m_Dodges(dodges) {}

    /// Once a frame: the direction to hold the joystick in, or zero to let go.
    Vec2 Steer(const PlayerLogic& hero);

private:
    /// Keeps only the few nearest threats, and gets their places and speeds a little wrong.
    void Misjudge(std::vector<Threat>& threats);
    Vec2 Decide(const PlayerLogic& hero, const Sight& seen);
    std::optional<Vec2> Goal(const PlayerLogic& hero, const Sight& seen);

    Random m_Random;
    bool m_Dodges;
    Eyes m_Eyes;
    /// Oldest first; the bot acts on the oldest.
    std::deque<Sight> m_Glances;
    Vec2 m_Place{0};
    Vec2 m_Heading{0};
    int m_Frame = 0;
    std::int64_t m_MonsterHp = 0;
    /// When a monster last came, went or was hurt, or the room began.
    int m_ProgressFrame = 0;
    Vec2 m_Detour{0};
    int m_NextMisjudgement = 0;
    Vec3 m_PlaceError{0};
    float m_SpeedError = 1;
};

} // namespace Kavren
