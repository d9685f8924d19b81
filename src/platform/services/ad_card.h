#pragma once

#include "platform/scene/component.h"

#include <vector>

namespace Kavren {

class Button;
class Image;
class Text;

/// The house advertisement that stands in for a video: three seconds, a countdown and a close button. The
/// game's frames stand still under it, so it gets no updates or tweens and is moved by `Advance` alone.
class AdCard final : public Component {
public:
    static constexpr float kSeconds = 3;

    void Bind(Fields& fields) override;
    void Awake() override;

    void Advance(float realSeconds);
    bool IsWatched() const { return m_Age >= kSeconds; }
    bool IsDismissed() const { return m_Dismissed; }

private:
    Text* m_Countdown = nullptr;
    Image* m_Ring = nullptr;
    Button* m_Close = nullptr;
    Node* m_Spinning = nullptr;
    Node* m_Bouncing = nullptr;
    float m_Age = 0;
    bool m_Dismissed = false;
};

} // namespace Kavren
