#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace Kavren {

class Camera;

/// A sprite in a rectangle: nine-sliced if the sprite has borders, plain colour without a sprite.
class Image final : public Graphic {
public:
    void Bind(Fields& fields) override;
    void Paint(Painter& painter, const Rect& area) const override;

    /// Replaces a fill tween that is still running.
    Tween TweenFill(float amount, float seconds);

    const Sprite* Picture = nullptr;
    /// How much of it shows, in the way its template chooses; less than 0 shows as empty.
    float FillAmount = 1;

private:
    /// From the left, or clockwise from the top.
    enum class Fill { Horizontal, Radial };

    void PaintSliced(Painter& painter, const Sprite& sprite, Rect area, float amount) const;
    void PaintRadial(Painter& painter, const Sprite& sprite, const Rect& area, float amount) const;

    Fill m_Fill = Fill::Horizontal;
    bool m_KeepAspect = false;
    float m_BorderScale = 1;
    Tween m_FillTween;
};

/// Shows what a camera draws into its texture.
class RawImage final : public Graphic {
public:
    void Bind(Fields& fields) override;
    void Paint(Painter& painter, const Rect& area) const override;

    Handle<Camera> Source;
};

} // namespace Kavren
