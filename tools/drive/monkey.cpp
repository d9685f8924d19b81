/*
 * Plays at random within a budget of frames: Play calls Act until the host's frame count reaches
 * its target, and Act makes one weighted choice that has to fit in the frames left.
 */
#include "drive/monkey.h"

#include "drive/driver.h"

#include <algorithm>

namespace Kavren {

void Monkey::Play(int frames) {
    const std::int64_t end = m_Driver.Host().FrameCount() + frames;
    while (m_Driver.Host().FrameCount() < end)
        Act(static_cast<int>(end - m_Driver.Host().FrameCount()));
}

void Monkey::Act(int framesLeft) {
    constexpr int kDoubleTapFrames = 4;
    const int roll = m_Random.Range(0, 100);
    // With too few frames for a double tap there is only waiting, so that no gesture runs past the
    // end.
    if (roll < 25 || framesLeft < kDoubleTapFrames) {
        m_Driver.Frames(std::min(m_Random.Range(1, 40), framesLeft));
    } else if (roll < 60) {
        m_Driver.Tap(AnyControl());
    } else if (roll < 68) {
        const Vec2 point = AnyControl();
        m_Driver.Tap(point);
        m_Driver.Tap(point);
    } else if (roll < 78) {
        m_Driver.Tap(AnyPoint());
    } else if (roll < 98) {
        const Vec2 from = AnyPoint();
        const Vec2 to = AnyPoint();
        // framesLeft is at least 4 here, so the cap is at least 2; with 10 left, a drag gets at
        // most 8.
        m_Driver.Drag(from, to, std::min(m_Random.Range(1, 90), framesLeft - 2));
    } else {
        // From seconds to weeks, and one in four backwards.
        const int seconds = 1 << m_Random.Range(0, 22);
        // The shift is at most 21, so the longest jump is 2,097,152 seconds, about 24 days.
        m_Driver.MoveClock(m_Random.Range(0, 4) == 0 ? -seconds : seconds);
    }
}

Vec2 Monkey::AnyPoint() {
    const Vec2 size = m_Driver.Host().WindowSize();
    return {m_Random.Range(0.f, size.x), m_Random.Range(0.f, size.y)};
}

Vec2 Monkey::AnyControl() {
    std::vector<Element> controls = m_Driver.Elements();
    std::erase_if(controls, [](const Element& element) { return !element.Tappable; });
    // With no control to tap, the tap still lands somewhere in the window.
    if (controls.empty())
        return AnyPoint();
    return controls[m_Random.Range(0, static_cast<int>(controls.size()))].Area.Center();
}

} // namespace Kavren
