#include "platform/host/pacer.h"

#include <cmath>

namespace Kavren {

namespace {
constexpr double kPeriod = 1.0 / 60;
/// A 60 Hz display wakes the host a little early or late. Without this allowance, refreshes that fall on the
/// frames' own times would get none and two in turn.
constexpr double kJitter = kPeriod / 4;
} // namespace

int Pacer::FramesDue(double seconds) {
    if (!m_Started) {
        m_Started = true;
        m_NextDue = seconds;
    }
    const double late = seconds - m_NextDue;
    if (late < -kJitter)
        return 0;
    if (late >= kMaxFramesAtOnce * kPeriod) {
        m_NextDue = seconds + kPeriod;
        return kMaxFramesAtOnce;
    }
    const int due = late < 0 ? 1 : 1 + static_cast<int>(std::floor(late / kPeriod));
    m_NextDue += due * kPeriod;
    return due;
}

} // namespace Kavren
