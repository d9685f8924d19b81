#pragma once

#include "platform/core/math.h"

#include <string_view>
#include <unordered_map>

namespace Kavren {

/// One character of the font. Lengths are fractions of the font size, with y up.
struct Glyph {
    /// From the pen on the baseline; it includes the margin that the distance field needs.
    Rect Box;
    /// Texture coordinates: `Min` is the top left corner, and v grows downward.
    Rect Uv;
    float Advance = 0;
};

/// The game's one typeface, a baked distance-field atlas. Lengths are fractions of the font size.
class Font {
public:
    /// Read on first use. Throws `AssetError`.
    static const Font& Get();

    /// A character that was not baked is logged as an error and shows as a question mark.
    const Glyph& Find(char32_t character) const;
    /// The distance-field value that lies `distance` outside a letter, as far as the field reaches.
    float EdgeAt(float distance) const;

    /// Half the height of a capital: centring this, not the line, makes a label look centred.
    float Middle = 0;
    float LineHeight = 0;

private:
    static Font Load();

    float m_Spread = 0;
    Glyph m_StandIn;
    /// Missing characters are added as they are met, so that each is logged once.
    mutable std::unordered_map<char32_t, Glyph> m_Glyphs;
};

/// Takes the first UTF-8 character off a text that is not empty. A broken byte reads as a question mark.
char32_t TakeCharacter(std::string_view& text);

} // namespace Kavren
