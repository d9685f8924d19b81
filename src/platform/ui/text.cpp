/*
 * Lays out a text when its result is needed and paints it as glyph quads, the outline under the
 * letters. SetText() stores the string and raises m_Revision; Paint() and Refresh() each compare
 * the revision, font size and room with those of their last result, and work again only when one
 * differs. Refresh() resizes the rect to the text, and OnEnable() enlists only the texts that ask
 * for such a fit.
 */
#include "platform/ui/text.h"

#include "platform/scene/fields.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/painter.h"

namespace Kavren {
namespace {

// Fractions of the font size.
constexpr float kOutlineWidth = 0.1f;
constexpr float kOutlineDrop = 0.06f;

/// So that a missing glyph is logged whether or not the text is ever drawn. All of ASCII is always baked.
void CheckGlyphs(std::string_view text) {
    while (!text.empty())
        if (const char32_t character = TakeCharacter(text); character > 0x7F)
            Font::Get().Find(character);
}

} // namespace

void Text::Bind(Fields& fields) {
    Graphic::Bind(fields);
    fields.Optional("text", m_Text);
    fields.Optional("size", FontSize);
    fields.Optional("align", m_Align);
    fields.Optional("wrap", m_Wrap);
    fields.Optional("shrink", m_Shrink);
    fields.Optional("fit", m_Fit);
    fields.Optional("outlineColor", OutlineColor);
    bool outline = true;
    fields.Optional("outline", outline);
    // Read after the colour, so switching the outline off wins over any colour given.
    if (!outline)
        OutlineColor.a = 0;
}

void Text::OnEnable() {
    if (m_Fit.Width || m_Fit.Height)
        Enlist(*this);
}

void Text::SetText(std::string text) {
    if (text == m_Text)
        return;
    m_Text = std::move(text);
    ++m_Revision;
    CheckGlyphs(m_Text);
}

TextStyle Text::Style(float width) const {
    // A width that follows the text cannot also limit it, so such a text breaks only at line
    // feeds.
    return {static_cast<float>(FontSize), m_Wrap && !m_Fit.Width ? std::optional(width) : std::nullopt,
            m_Align.At.x};
}

Vec2 Text::PreferredSize() const {
    return LayOutText(m_Text, Style(GetNode().Require<RectTransform>().Size().x)).Size;
}

bool Text::Refresh() {
    RectTransform& rect = GetNode().Require<RectTransform>();
    if (m_FittedFor == Inputs{m_Revision, FontSize, rect.Size()})
        return false;
    rect.SetSize(m_Fit.Apply(rect.Size(), glm::ceil(PreferredSize())));
    // Records the size after the change, not before, so that the next call with nothing new
    // returns false and the layout can settle.
    m_FittedFor = {m_Revision, FontSize, rect.Size()};
    return true;
}

void Text::Paint(Painter& painter, const Rect& area) const {
    const Inputs inputs{m_Revision, FontSize, area.Size()};
    // The stored revision starts at -1, which no text has, so the first call always lays out.
    // Colours from the fields are not compared, since they are applied afresh below.
    if (m_SetFor != inputs) {
        m_SetFor = inputs;
        const TextStyle style = Style(area.Size().x);
        m_Block = m_Shrink ? FitText(m_Text, style, area.Size()) : LayOutText(m_Text, style);
    }

    // Shares out the spare room by alignment: an 80 wide block in a 200 wide area, aligned left,
    // moves by 120 * -0.5 = -60, which puts its left edge on the area's.
    const Vec2 center = area.Center() + (area.Size() - m_Block.Size) * (m_Align.At - 0.5f);
    const auto paint = [&](const PlacedGlyph& glyph, Vec2 at, float edge, Rgba color) {
        painter.Add({.From = UiQuad::Source::Glyph, .Edge = edge}, {glyph.Box.Min + at, glyph.Box.Max + at},
                    glyph.Uv, color);
    };
    const Font& font = Font::Get();
    if (OutlineColor.a > 0) {
        // The outline lies under the letters, and would muddy them if it did not fade first.
        const Rgba color = OutlineColor.WithAlpha(OutlineColor.a * std::pow(Color.a, 3.f));
        // Each letter's outline is laid twice, once lowered, which makes it thicker below. All of
        // them come before the first letter, so no outline covers a neighbouring letter.
        for (const PlacedGlyph& glyph : m_Block.Glyphs) {
            paint(glyph, center - Vec2(0, kOutlineDrop * m_Block.FontSize), font.EdgeAt(kOutlineWidth),
                  color);
            paint(glyph, center, font.EdgeAt(kOutlineWidth), color);
        }
    }
    // A coloured run keeps its own colour but takes on the text's alpha, so the whole text fades
    // together.
    for (const PlacedGlyph& glyph : m_Block.Glyphs)
        paint(glyph, center, font.EdgeAt(0),
              glyph.Color ? glyph.Color->WithAlpha(glyph.Color->a * Color.a) : Color);
}

} // namespace Kavren
