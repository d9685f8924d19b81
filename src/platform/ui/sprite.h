#pragma once

#include "platform/core/math.h"

#include <string_view>

namespace Kavren {

class FieldValue;

/// A picture in one of the baked atlases.
struct Sprite {
    /// By its name, such as "kit/panel"; null when there is none.
    static const Sprite* Find(std::string_view name);

    int Page = 0;
    /// Texture coordinates: `Min` is the picture's top left corner, and v grows downward.
    Rect Uv;
    /// In reference pixels.
    Vec2 Size{0};
    /// The borders that do not stretch: left, top, right, bottom.
    Vec4 Slice{0};
};

void ReadField(const FieldValue& value, const Sprite*& out);

} // namespace Kavren
