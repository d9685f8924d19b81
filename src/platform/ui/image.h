#pragma once

#include "platform/tween/tween.h"
#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace Kavren {

/// A sprite in a rectangle: nine-sliced if the sprite has borders, plain colour without a sprite.
class Image final : public Graphic {
public:
    void Bind(Fields& fields) override;

    /// Replaces a fill tween that is still running.
    Tween TweenFill(float amount, float seconds);

    const Sprite* Picture = nullptr;
    /// How much of it shows, in the way its template chooses; less than 0 shows as empty.
    float FillAmount = 1;
};

} // namespace Kavren
