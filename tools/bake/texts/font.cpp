/*
 * Draws a distance field for each character in use, packs the fields onto one page, and outputs
 * the page as a PNG beside its metrics as JSON. `BakeFont` gathers the characters up front because
 * they are part of the cache key; `DrawFont` runs only if the cache has nothing under that key.
 * Both outputs travel through the cache as one string, which the job cuts apart again.
 */
#include "bake/texts/font.h"

#include "bake/core/files.h"
#include "bake/pictures/packing.h"
#include "bake/texts/characters.h"

#include <cmath>
#include <deque>
#include <optional>

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <stb/stb_truetype.h>

namespace Kavren::Bake {

namespace {

// Part of the cache key. The sizes below and the drawing code are not, so a change to them needs a
// new text here, or the old picture is taken from the cache.
constexpr const char* kRecipe = "font 2";
constexpr int kSize = 64;
constexpr int kSpread = 11;
constexpr int kEdge = 128;
constexpr int kPageSide = 2048;

struct FaceFile {
    const char* path;
    float thickening; ///< Pixels added on each side of a stroke, to bring the faces to one weight.
};

/// A character comes from the first of these that has it.
constexpr FaceFile kFaceFiles[] = {
    {"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", 1.4f},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 0},
    {"/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf", 1.1f},
};

struct Glyph {
    Bitmap field;
    int left = 0;
    int top = 0;
    float advance = 0;
};

/// One typeface at the atlas's size.
class Face {
public:
    explicit Face(const FaceFile& file) : m_Bytes(ReadFile(file.path)), m_Thickening(file.thickening) {
        if (!stbtt_InitFont(&m_Info, reinterpret_cast<const unsigned char*>(m_Bytes.data()), 0))
            throw ContentError({file.path}, "not a TrueType font");
        m_Scale = stbtt_ScaleForMappingEmToPixels(&m_Info, kSize);
    }
    // `m_Info` points into `m_Bytes`, so a copy would go on reading the bytes of the Face it came
    // from.
    Face(const Face&) = delete;

    nlohmann::json Metrics() const {
        int ascent = 0, descent = 0, gap = 0;
        stbtt_GetFontVMetrics(&m_Info, &ascent, &descent, &gap);
        return {{"size", kSize},
                {"spread", kSpread},
                {"ascent", std::round(ascent * m_Scale)},
                {"descent", std::round(descent * m_Scale)},
                {"lineHeight", std::round((ascent - descent + gap) * m_Scale)}};
    }

    std::optional<Glyph> Draw(char32_t character) const {
        const int index = stbtt_FindGlyphIndex(&m_Info, static_cast<int>(character));
        // Index 0 is the font's "missing" glyph; returning nothing lets the next face have a try.
        if (index == 0)
            return std::nullopt;
        int advance = 0;
        stbtt_GetGlyphHMetrics(&m_Info, index, &advance, nullptr);
        Glyph glyph{.field = {.channels = 1}, .advance = advance * m_Scale + m_Thickening};

        // Raising the value on the true outline moves the edge outwards.
        constexpr float kValuePerPixel = static_cast<float>(kEdge) / kSpread;
        // With a thickening of 1.4, a pixel is worth 128 / 11 = 11.6, so the true outline gets 144
        // and the value 128 lies 1.4 pixels outside it.
        const auto onOutline = static_cast<unsigned char>(kEdge + m_Thickening * kValuePerPixel);
        // The values now need 144 / 11.6 = 12.4 pixels to fall to 0, so the margin grows with the
        // thickening, here to 13.
        const int padding = kSpread + static_cast<int>(std::ceil(m_Thickening));
        Bitmap& field = glyph.field;
        int down = 0;
        // A glyph without an outline, such as the space, gives null here and keeps just its
        // advance.
        if (unsigned char* values =
                stbtt_GetGlyphSDF(&m_Info, m_Scale, index, padding, onOutline, kValuePerPixel, &field.width,
                                  &field.height, &glyph.left, &down)) {
            field.bytes.assign(values, values + field.width * field.height);
            stbtt_FreeSDF(values, nullptr);
        }
        // stb counts downwards from the baseline, so a glyph that starts 50 pixels above it has
        // -50 there and 50 here.
        glyph.top = -down;
        return glyph;
    }

private:
    std::string m_Bytes;
    float m_Thickening;
    stbtt_fontinfo m_Info{};
    float m_Scale = 0;
};

Glyph DrawWithFallback(const std::deque<Face>& faces, char32_t character, const Location& usedAt) {
    for (const Face& face : faces) {
        if (std::optional<Glyph> glyph = face.Draw(character))
            return *glyph;
    }
    throw ContentError(usedAt,
                       fmt::format("no font has a glyph for U+{:04X}", static_cast<unsigned>(character)));
}

/// The metrics on one line, then the picture: one entry in the cache.
std::string DrawFont(const std::map<char32_t, Location>& characters) {
    // A deque builds each Face in its final place, as it can be neither copied nor moved.
    const std::deque<Face> faces(std::begin(kFaceFiles), std::end(kFaceFiles));
    std::vector<Glyph> glyphs;
    std::vector<Bitmap> fields;
    for (const auto& [character, usedAt] : characters)
        fields.push_back(glyphs.emplace_back(DrawWithFallback(faces, character, usedAt)).field);
    const Packing packing = Pack(fields, kPageSide, 0);
    if (packing.pages.size() > 1)
        throw std::runtime_error(fmt::format("{} glyphs do not fit on one page", glyphs.size()));

    nlohmann::json font = faces.front().Metrics();
    font["pageSize"] = {packing.pages.front().width, packing.pages.front().height};
    // Glyphs, fields and placements share one index, which follows the order of `characters`; both
    // loops have to walk the map alike.
    std::size_t index = 0;
    for (const auto& [character, usedAt] : characters) {
        const Glyph& glyph = glyphs[index];
        const Placement& placement = packing.placements[index++];
        // The key is the code point in decimal, "65" for A. The advance is rounded to sixteenths
        // of a pixel: 35.27 becomes 35.25.
        font["glyphs"][std::to_string(character)] = {
            {"rect", {placement.x, placement.y, glyph.field.width, glyph.field.height}},
            {"offset", {glyph.left, glyph.top}},
            {"advance", std::round(glyph.advance * 16) / 16}};
    }
    return font.dump() + "\n" + packing.pages.front().ToPng();
}

} // namespace

void BakeFont(Context& context) {
    const std::map<char32_t, Location> characters = CharactersInUse(context);
    Hash key = Hash().Add(kRecipe);
    for (const FaceFile& file : kFaceFiles)
        key.Add(ReadFile(file.path)).Add(std::to_string(file.thickening));
    // The places of use are left out, so moving a text to another line does not redraw the font.
    for (const auto& [character, usedAt] : characters)
        key.Add(std::to_string(character));

    context.Add({"the font", key, [&context, key, characters] {
                     const std::string both = context.Cached(key, [&] { return DrawFont(characters); });
                     // The JSON is dumped without line breaks, so the first one is the separator,
                     // even though the PNG has such bytes of its own.
                     const std::size_t cut = both.find('\n');
                     return Outputs{{"Fonts/font.json", both.substr(0, cut)},
                                    {"Fonts/font.png", both.substr(cut + 1)}};
                 }});
}

} // namespace Kavren::Bake
