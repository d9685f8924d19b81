#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace Kavren {

class Painter;

/// Something drawn in a UI node's rectangle.
class Graphic : public Component {
public:
    void Bind(Fields& fields) override;
    virtual void Paint(Painter& painter, const Rect& area) const = 0;

    /// Each replaces a colour tween that is still running.
    Tween TweenColor(Rgba color, float seconds);
    Tween TweenAlpha(float alpha, float seconds) { return TweenColor(Color.WithAlpha(alpha), seconds); }

    Rgba Color;
    /// Whether it stops a finger. Graphics let fingers through unless they are a control's own or their
    /// template says `blocks: true`.
    bool Blocks = false;

private:
    Tween m_ColorTween;
};

} // namespace Kavren
