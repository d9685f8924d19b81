#pragma once

namespace Kavren {

/// Turns the display's refreshes, at whatever rate, into sixty logic frames a second.
class Pacer {
public:
    /// After a stall the rest is dropped, so the game slows down and does not jump.
    static constexpr int kMaxFramesAtOnce = 5;

    /// How many frames are due at `seconds` of a steady clock. The first call gives one.
    int FramesDue(double seconds);
    /// How long the host may sleep before the next frame is due.
    double SecondsToNext(double seconds) const { return m_NextDue - seconds; }

private:
    bool m_Started = false;
    double m_NextDue = 0;
};

} // namespace Kavren
