#pragma once

#include "play/fixture/play_test.h"

#include <optional>

namespace Kavren {

class CheckPointBase;
class CheckPointManagerBase;

/// What a room does on its own clock as it begins or is cleared. Each step is a look at the world that turns
/// true at its moment; the timeline plays frame by frame and expects each to turn true at its time, give or
/// take the one frame by which a delay started in the middle of a frame, or an event queued, may differ.
class RoomTimeline {
public:
    struct Step {
        std::string name;
        std::function<bool()> seen;
        /// Seconds after the start; none for a step that must not come.
        std::optional<double> at;
    };

    explicit RoomTimeline(Driver& game) : m_Game(game) {}

    /// Plays until `start` holds, and from that frame on for `seconds`. Steps are watched from the first
    /// frame, so one that comes early is seen before the start.
    void Expect(const std::function<bool()>& start, const std::vector<Step>& steps, double seconds);

    /// An event delivered, or a sound played, since the timeline began playing.
    std::function<bool()> Heard(std::string eventOrSound) const;
    /// Kills the monsters that have dropped in, and holds from the end of the room's last wave on.
    std::function<bool()> Cleared() const;

    /// The layout's manager, null before it has been made.
    static CheckPointManagerBase* Manager();
    /// A room other than `left` is the current one.
    static std::function<bool()> Entered(const CheckPointBase* left);
    /// The same, and a wave of it has begun.
    static std::function<bool()> WaveIn(const CheckPointBase* left);
    static bool DoorsOpen();
    static bool HaloShown();
    static bool BarrierUp();
    static bool Paused();

private:
    Driver& m_Game;
    std::vector<std::string> m_Heard;
};

} // namespace Kavren
