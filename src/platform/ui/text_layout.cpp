/*
 * Sets UTF-8 text as placed glyphs: ReadLetters() decodes it and turns colour tags into a colour
 * on each letter, TakeLine() cuts off one line at a time, and LayOut() places the lines and
 * centres the block. FitText() reads the letters once and repeats the layout at smaller sizes.
 * Letters hold views into the source text, and lines are spans over the letter vector, so both
 * must outlive the layout.
 */
#include "platform/ui/text_layout.h"

#include <algorithm>
#include <span>

namespace Kavren {
namespace {

/// Room for the outlines between letters, as a fraction of the font size.
constexpr float kTracking = 0.02f;
constexpr float kShrinkStep = 0.95f;
// 45 steps of 0.95 lead down to about a tenth of the starting size, from 40 to about 4.
constexpr int kMostShrinkSteps = 45;

struct Letter {
    char32_t Character = 0;
    std::optional<Rgba> Color;
    /// The bytes that it was read from.
    std::string_view Source;
};

/// Takes a well-formed tag off the front of `text`; anything else is ordinary text.
bool TakeColorTag(std::string_view& text, std::vector<Rgba>& colors) {
    constexpr std::string_view kOpen = "<color=";
    constexpr std::string_view kClose = "</color>";
    // A closing tag with no open run is left in the text as ordinary characters.
    if (text.starts_with(kClose) && !colors.empty()) {
        colors.pop_back();
        text.remove_prefix(kClose.size());
        return true;
    }
    const size_t end = text.starts_with(kOpen) ? text.find('>') : std::string_view::npos;
    if (end == std::string_view::npos)
        return false;
    // In "<color=#FF0000>" the '>' is at 14 and the opening part is 7 long, so the 7 characters
    // "#FF0000" are parsed and 15 are removed.
    const std::optional<Rgba> color = Rgba::Parse(text.substr(kOpen.size(), end - kOpen.size()));
    if (!color)
        return false;
    colors.push_back(*color);
    text.remove_prefix(end + 1);
    return true;
}

std::vector<Letter> ReadLetters(std::string_view text) {
    std::vector<Letter> letters;
    // A stack, so that closing an inner run returns to the colour of the one around it. A run left
    // open lasts to the end of the text.
    std::vector<Rgba> colors;
    while (!text.empty()) {
        if (TakeColorTag(text, colors))
            continue;
        const std::string_view before = text;
        const char32_t character = TakeCharacter(text);
        letters.push_back({character, colors.empty() ? std::nullopt : std::optional(colors.back()),
                           before.substr(0, before.size() - text.size())});
    }
    return letters;
}

float Advance(const Letter& letter, float fontSize) {
    return (Font::Get().Find(letter.Character).Advance + kTracking) * fontSize;
}

/// Chinese is written without spaces, and may break between any two characters.
bool IsIdeograph(char32_t character) {
    return character >= 0x2E80;
}

using Letters = std::span<const Letter>;

/// Takes the first line off `rest`, with the line feed or spaces that end it.
Letters TakeLine(Letters& rest, const TextStyle& style, bool& brokeWord) {
    size_t end = 0;
    size_t lastBreak = 0;
    float width = 0;
    bool wrapped = false;
    for (; end < rest.size() && rest[end].Character != '\n'; ++end) {
        // Marks the place before this letter, even when it is the one that overflows. With room
        // for four equal letters, "ab cd" overflows at the d, goes back to the space and leaves
        // "cd" for the next line.
        if (rest[end].Character == ' ' || IsIdeograph(rest[end].Character))
            lastBreak = end;
        width += Advance(rest[end], style.FontSize);
        // The first letter is taken however narrow the line is; otherwise nothing would be
        // consumed and LayOut() would never end.
        wrapped = style.WrapWidth && width > *style.WrapWidth && end > 0;
        if (wrapped)
            break;
    }
    // With no break after the first letter, the line is cut right before the overflowing one. The
    // flag is only ever set here, so one broken word marks the whole block.
    if (wrapped && lastBreak == 0)
        brokeWord = true;
    else if (wrapped)
        end = lastBreak;

    const Letters line = rest.first(end);
    while (wrapped && end < rest.size() && rest[end].Character == ' ')
        ++end;
    // Taken after the spaces too, so that a wrap just before a line feed does not add an empty
    // line.
    if (end < rest.size() && rest[end].Character == '\n')
        ++end;
    rest = rest.subspan(end);
    return line;
}

TextBlock LayOut(Letters letters, const TextStyle& style) {
    const Font& font = Font::Get();
    const float size = style.FontSize;
    TextBlock block{.FontSize = size};
    while (!letters.empty()) {
        const Letters line = TakeLine(letters, style, block.BrokeWord);
        float width = 0;
        for (const Letter& letter : line)
            width += Advance(letter, size);

        // Lines hang from x = 0 until the block's width is known: they start there when aligned
        // left, end there when aligned right, and straddle it when centred.
        Vec2 pen(-width * style.Align, -block.Size.y - (font.LineHeight * 0.5f + font.Middle) * size);
        for (const Letter& letter : line) {
            const Glyph& glyph = font.Find(letter.Character);
            if (letter.Character != ' ')
                block.Glyphs.push_back(
                    {{pen + glyph.Box.Min * size, pen + glyph.Box.Max * size}, glyph.Uv, letter.Color});
            pen.x += Advance(letter, size);
        }
        block.Size = {std::max(block.Size.x, width), block.Size.y + font.LineHeight * size};
    }
    // Left-aligned lines span 0 to the width and move back by half of it; right-aligned ones move
    // forward by half. Vertically the block runs down from 0, so it rises by half its height.
    const Vec2 toCenter = block.Size * Vec2(style.Align - 0.5f, 0.5f);
    for (PlacedGlyph& glyph : block.Glyphs)
        glyph.Box = {glyph.Box.Min + toCenter, glyph.Box.Max + toCenter};
    return block;
}

} // namespace

TextBlock LayOutText(std::string_view text, const TextStyle& style) {
    return LayOut(ReadLetters(text), style);
}

TextBlock FitText(std::string_view text, TextStyle style, Vec2 room) {
    const std::vector<Letter> letters = ReadLetters(text);
    // Each step wraps anew, since smaller letters fit more to a line. After the last step the
    // block is returned even if it is still too large.
    for (int step = 0;; ++step) {
        TextBlock block = LayOut(letters, style);
        // The gap between lines is not needed above the first and below the last.
        const float height = block.Size.y - (Font::Get().LineHeight - 1) * style.FontSize;
        if (step == kMostShrinkSteps || (!block.BrokeWord && block.Size.x <= room.x && height <= room.y))
            return block;
        style.FontSize *= kShrinkStep;
    }
}

std::string WithoutColorTags(std::string_view text) {
    std::string plain;
    // Joins the original bytes of each letter, so tags that were not well formed stay in the
    // result.
    for (const Letter& letter : ReadLetters(text))
        plain += letter.Source;
    return plain;
}

} // namespace Kavren
