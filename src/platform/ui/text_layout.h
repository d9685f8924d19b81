#pragma once

#include "platform/ui/font.h"

#include <optional>
#include <string>
#include <vector>

namespace Kavren {

struct PlacedGlyph {
    Rect Box;
    Rect Uv;
    /// Set inside a `<color>` run.
    std::optional<Rgba> Color;
};

/// A text set in lines, centred on the origin with y up, in the unit of the font size.
struct TextBlock {
    std::vector<PlacedGlyph> Glyphs;
    Vec2 Size{0};
    float FontSize = 0;
    /// A word was wider than a line and had to be broken.
    bool BrokeWord = false;
};

struct TextStyle {
    float FontSize = 1;
    /// Lines wrap at this width; without one, only at line feeds.
    std::optional<float> WrapWidth;
    /// Where a shorter line lies: 0 left, 0.5 centre, 1 right.
    float Align = 0.5f;
};

TextBlock LayOutText(std::string_view text, const TextStyle& style);
/// The same at the greatest size up to the style's at which all of it fits in `room` with its words whole.
TextBlock FitText(std::string_view text, TextStyle style, Vec2 room);
std::string WithoutColorTags(std::string_view text);

} // namespace Kavren
