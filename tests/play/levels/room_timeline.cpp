/*
 * Plays the game frame by frame, notes the frame on which each watched condition first turns true,
 * and holds its distance from the start against the expected seconds. Before asking the
 * conditions, Expect copies newly logged events and sounds into m_Heard. The conditions from Heard
 * and Cleared read that list through a pointer to this object, so they must not outlive it, and
 * they hear nothing new outside Expect. The static looks read the scene or the clock directly.
 */
#include "play/levels/room_timeline.h"

#include "levels/rooms/check_point_base.h"
#include "levels/rooms/check_point_manager_base.h"
#include "levels/rooms/check_point_wave_base.h"
#include "monsters/monster_logic.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/scene/animator.h"
#include "platform/scene/scene.h"

namespace Kavren {

namespace {

constexpr int kFramesPerSecond = 60;

/// Null until the scenery has come.
Node* SceneModel() {
    const Node* boundaries = Scene::Find("Boundarys");
    return boundaries ? boundaries->Parent() : nullptr;
}

} // namespace

void RoomTimeline::Expect(const std::function<bool()>& start, const std::vector<Step>& steps,
                          double seconds) {
    m_Heard.clear();
    // Starting at the present end of the log leaves out lines from before this call. As it is an
    // index, the log must not be emptied while the timeline plays.
    std::size_t read = m_Game.Log().Lines().size();
    std::vector<std::optional<std::int64_t>> seen(steps.size());
    std::optional<std::int64_t> started;
    const auto look = [&] {
        const std::deque<LogLine>& lines = m_Game.Log().Lines();
        for (; read < lines.size(); ++read)
            if (lines[read].Kind == LogKind::Event || lines[read].Kind == LogKind::Sound)
                m_Heard.push_back(lines[read].Text);
        // Comes after the log has been read, so that Heard can hold on the frame its line appears.
        // A step once seen is not asked again.
        for (std::size_t i = 0; i < steps.size(); ++i)
            if (!seen[i] && steps[i].seen())
                seen[i] = Time::Frame();
        if (!started && start())
            started = Time::Frame();
    };

    const std::int64_t patience = Time::Frame() + 60 * kFramesPerSecond;
    // Looks once before playing, so a start that already holds counts from the current frame.
    for (look(); !started; look()) {
        ASSERT_LT(Time::Frame(), patience) << "the timeline never started";
        m_Game.Frames(1);
    }
    const auto last = *started + static_cast<std::int64_t>(std::lround(seconds * kFramesPerSecond));
    while (Time::Frame() < last) {
        m_Game.Frames(1);
        look();
    }

    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i].name);
        if (!steps[i].at) {
            EXPECT_FALSE(seen[i]) << "came after " << *seen[i] - *started << " frames";
        } else if (!seen[i]) {
            ADD_FAILURE() << "never came";
        } else {
            // A step due at 0.5 seconds passes at 29, 30 or 31 frames. One that came before the
            // start has a negative distance.
            EXPECT_NEAR(static_cast<double>(*seen[i] - *started), *steps[i].at * kFramesPerSecond, 1);
        }
    }
}

std::function<bool()> RoomTimeline::Heard(std::string eventOrSound) const {
    return [this, text = std::move(eventOrSound)] {
        return std::find(m_Heard.begin(), m_Heard.end(), text) != m_Heard.end();
    };
}

// Asking this changes the world, since it kills. It needs a current room with at least one wave.
std::function<bool()> RoomTimeline::Cleared() const {
    // Each wave's end is heard; the last one's is the first heard while that wave is on.
    return [this, ends = std::optional<std::ptrdiff_t>()]() mutable {
        for (MonsterLogic* monster : Battle::Monsters())
            if (monster->GetNode().ActiveSelf())
                monster->Kill();
        const std::ptrdiff_t heard = std::count(m_Heard.begin(), m_Heard.end(), "OnAllActorsDeadInWaveEvent");
        const std::vector<CheckPointWaveBase*> waves =
            Manager()->CurPoint->GetNode().GetAllInChildren<CheckPointWaveBase>();
        // With three waves, two ends have been heard when the last wave comes on, so `ends` is 2
        // and the condition holds at the third.
        if (!ends && waves.back()->GetNode().ActiveInHierarchy())
            ends = heard;
        return ends && heard > *ends;
    };
}

CheckPointManagerBase* RoomTimeline::Manager() {
    return Scene::Root().GetInChildren<CheckPointManagerBase>();
}

std::function<bool()> RoomTimeline::Entered(const CheckPointBase* left) {
    return [left] { return Manager() && Manager()->CurPoint && Manager()->CurPoint != left; };
}

std::function<bool()> RoomTimeline::WaveIn(const CheckPointBase* left) {
    // Entered must hold first, since it is what proves that there is a manager with a current room
    // to look into.
    return [entered = Entered(left)] {
        if (!entered())
            return false;
        const std::vector<CheckPointWaveBase*> waves =
            Manager()->CurPoint->GetNode().GetAllInChildren<CheckPointWaveBase>();
        return std::any_of(waves.begin(), waves.end(), [](const CheckPointWaveBase* wave) {
            return wave->GetNode().ActiveInHierarchy();
        });
    };
}

bool RoomTimeline::DoorsOpen() {
    if (!SceneModel())
        return false;
    const std::vector<Node*> doors = SceneModel()->FindAllWithTag("Door_Open");
    // Without doors all_of would be true, so an empty list has to be refused separately.
    return !doors.empty() && std::all_of(doors.begin(), doors.end(), [](const Node* door) {
        return door->Require<Animator>().StateIndex() == 1;
    });
}

bool RoomTimeline::HaloShown() {
    return SceneModel() && SceneModel()->Require("DoorHalo").ActiveSelf();
}

bool RoomTimeline::BarrierUp() {
    return SceneModel() && SceneModel()->Require("Boundarys/Front/front").Require<Collider>().Enabled();
}

bool RoomTimeline::Paused() {
    return Time::Scale() == 0;
}

} // namespace Kavren
