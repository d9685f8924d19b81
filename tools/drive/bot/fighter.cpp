#include "drive/bot/fighter.h"

#include "battle/hero/player_logic.h"
#include "drive/bot/tactics.h"
#include "platform/core/time.h"

namespace Kavren {

namespace {

constexpr int kFramesPerGlance = 3;
constexpr int kReactionFrames = 12;
constexpr int kFramesPerSurvey = 30;
/// Longer than the pause between two waves.
constexpr int kFramesBeforeLeaving = 40;
/// When nothing has come of a spell this long, its last part is spent on a walk to somewhere else.
constexpr int kSpellFrames = 240;
constexpr int kDetourFrames = 45;
constexpr float kTeleportDistance = 3;

} // namespace

Vec2 Fighter::Steer(const PlayerLogic& hero) {
    const Vec2 place = OnFloor(hero.Position());
    const bool newRoom = distance(place, m_Place) > kTeleportDistance;
    m_Place = place;
    if (newRoom) {
        m_Glances.clear();
        m_Heading = Vec2(0);
        m_ProgressFrame = m_Frame;
    }
    if (newRoom || m_Frame % kFramesPerSurvey == 0)
        m_Eyes.Survey();
    if (m_Frame++ % kFramesPerGlance != 0)
        return m_Heading;

    m_Glances.push_back(m_Eyes.Glance(kFramesPerGlance * Time::kFrameSeconds));
    if (m_Glances.size() > kReactionFrames / kFramesPerGlance) {
        if (!m_Dodges)
            m_Glances.front().Threats.clear();
        m_Heading = Decide(hero, m_Glances.front());
        m_Glances.pop_front();
    }
    return m_Heading;
}

Vec2 Fighter::Decide(const PlayerLogic& hero, const Sight& seen) {
    if (seen.MonsterHp != m_MonsterHp)
        m_ProgressFrame = m_Frame;
    m_MonsterHp = seen.MonsterHp;

    const std::optional<Vec2> goal = Goal(hero, seen);
    if (goal)
        m_Eyes.Floor().SetGoal(*goal);
    return ChooseDirection({.Floor = m_Eyes.Floor(),
                            .Seen = seen,
                            .SightAge = kReactionFrames * Time::kFrameSeconds,
                            .Hero = m_Place,
                            .Speed = static_cast<float>(hero.m_PlayerData->MoveSpeed) / 100,
                            .Heading = m_Heading,
                            .Travelling = goal.has_value()});
}

std::optional<Vec2> Fighter::Goal(const PlayerLogic& hero, const Sight& seen) {
    const int waited = m_Frame - m_ProgressFrame;
    if (seen.Targets.empty())
        return waited < kFramesBeforeLeaving ? std::nullopt : m_Eyes.Exit();

    if (waited % kSpellFrames >= kSpellFrames - kDetourFrames)
        return m_Detour;
    m_Detour = seen.Targets.front() + Vec2(m_Random.Range(-2.f, 2.f), m_Random.Range(-2.f, 2.f));

    // The gun aims by itself, at the monster with the halo.
    if (!hero.m_FocusTarget)
        return {};
    const Vec2 target = OnFloor(hero.m_FocusTarget->Position());
    // Whole units, so that the way is not planned anew for every step that the monster takes.
    return m_Eyes.Floor().IsClear(m_Place, target) ? std::nullopt : std::optional(glm::round(target));
}

} // namespace Kavren
