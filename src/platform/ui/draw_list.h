#pragma once

#include "platform/core/math.h"

#include <array>
#include <vector>

namespace Kavren {

class Camera;

struct UiVertex {
    /// Screen pixels from the lower left corner.
    Vec2 Position{0};
    Vec2 Uv{0};
    Rgba Color;
};

/// One four-cornered piece of the UI.
struct UiQuad {
    enum class Source { Sprite, Glyph, CameraTexture };

    /// Lower left, upper left, upper right, lower right.
    std::array<UiVertex, 4> Corners;
    /// Nothing outside this rectangle of screen pixels is drawn.
    Rect Clip;
    Source From = Source::Sprite;
    /// The atlas page of a sprite.
    int Page = 0;
    /// The distance-field value at which a glyph ends: 0.5 for the letter, less for its outline.
    float Edge = 0.5f;
    /// For a camera's texture, whose v grows upward.
    const Camera* Texture = nullptr;
};

/// What the UI shows in one frame, back to front. The renderer knows the UI only through this.
using UiDrawList = std::vector<UiQuad>;

} // namespace Kavren
