#include "drive/bot/fighter.h"

#include "battle/hero/player_logic.h"
#include "drive/bot/tactics.h"
#include "platform/core/time.h"

#include <algorithm>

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

constexpr std::size_t kThreatsInMind = 5;
constexpr float kPlaceError = 0.6f;
constexpr float kSpeedError = 0.3f;
/// An error that changed with every glance would average out.
constexpr int kFramesPerMisjudgement = 45;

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
        Misjudge(m_Glances.front().Threats);
        m_Heading = Decide(hero, m_Glances.front());
        m_Glances.pop_front();
    }
    return m_Heading;
}

// With perfect sight the bot is hardly ever hit, and a game balanced against it would be cruel to people.
void Fighter::Misjudge(std::vector<Threat>& threats) {
    if (m_Frame >= m_NextMisjudgement) {
        m_NextMisjudgement = m_Frame + kFramesPerMisjudgement;
        m_PlaceError = Heading(m_Random.Range(0.f, 360.f)) * m_Random.Range(0.f, kPlaceError);
        m_SpeedError = 1 + m_Random.Range(-kSpeedError, kSpeedError);
    }
    const auto nearness = [this](const Threat& threat) {
        return threat.Is == Threat::Kind::Warning ? 0 : distance(OnFloor(threat.Position), m_Place);
    };
    std::stable_sort(threats.begin(), threats.end(),
                     [&](const Threat& a, const Threat& b) { return nearness(a) < nearness(b); });
    threats.resize(m_Dodges ? std::min(threats.size(), kThreatsInMind) : 0);
    for (Threat& threat : threats) {
        threat.Position += m_PlaceError;
        threat.Velocity *= m_SpeedError;
    }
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
