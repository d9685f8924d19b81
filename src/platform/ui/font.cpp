/*
 * Loads the baked glyph table once and splits UTF-8 text into the characters to look up in it.
 * `Load` divides the baked lengths by the font size, so that callers can scale them to any size.
 * `TakeCharacter` and `Find` both fall back to the question mark, for broken bytes and for
 * characters that were not baked.
 */
#include "platform/ui/font.h"

#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/text.h"

#include <bit>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Kavren {
namespace {

constexpr char32_t kStandIn = '?';
/// Below this the field runs into the edge of a glyph's box.
constexpr float kLeastEdge = 0.1f;

Glyph ReadGlyph(const nlohmann::json& json, float fontSize, Vec2 pageSize) {
    const std::array<float, 4> rect = json.at("rect");
    const std::array<float, 2> offset = json.at("offset");
    const Vec2 corner(rect[0], rect[1]);
    const Vec2 size(rect[2], rect[3]);
    // The offset gives the top edge, so the height is taken off. At font size 50, offset (2, 40)
    // and size 30 by 45 make a box from (0.04, -0.1) to (0.64, 0.8).
    const Vec2 lowerLeft(offset[0], offset[1] - size.y);
    return {{lowerLeft / fontSize, (lowerLeft + size) / fontSize},
            {corner / pageSize, (corner + size) / pageSize},
            json.at("advance").get<float>() / fontSize};
}

} // namespace

const Font& Font::Get() {
    static const Font font = Load();
    return font;
}

Font Font::Load() {
    const std::string path = "Assets/GameMain/Fonts/font.json";
    try {
        const nlohmann::json json = nlohmann::json::parse(ReadAsset(path));
        const nlohmann::json& glyphs = json.at("glyphs");
        const float size = json.at("size");
        const std::array<float, 2> page = json.at("pageSize");
        const auto glyphOf = [&](const std::string& key) {
            return ReadGlyph(glyphs.at(key), size, {page[0], page[1]});
        };

        Font font;
        font.LineHeight = json.at("lineHeight").get<float>() / size;
        // Keys are decimal code points, so 'H' is looked up as "72". It and the question mark must
        // be baked, or loading throws.
        font.Middle = glyphOf(std::to_string('H')).Box.Center().y;
        font.m_Spread = json.at("spread").get<float>() / size;
        font.m_StandIn = glyphOf(std::to_string(kStandIn));
        for (const auto& item : glyphs.items())
            font.m_Glyphs[static_cast<char32_t>(ParseInt(item.key()).value_or(0))] = glyphOf(item.key());
        return font;
    } catch (const nlohmann::json::exception& error) {
        throw AssetError(path, error.what());
    }
}

const Glyph& Font::Find(char32_t character) const {
    const auto [entry, missing] = m_Glyphs.try_emplace(character, m_StandIn);
    if (missing)
        Log::Error(fmt::format("The font has no glyph for U+{:04X}", static_cast<unsigned>(character)));
    // The map keeps its entries in place as it grows, so this reference outlasts later lookups.
    return entry->second;
}

float Font::EdgeAt(float distance) const {
    // With a spread of 0.1, a distance of 0.05 gives 0.25, while 0.1 would give 0 and is raised to
    // the least edge.
    return std::max(kLeastEdge, 0.5f - 0.5f * distance / m_Spread);
}

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length in bytes: none for ASCII, three for 0xE2. A single one
    // marks a continuation byte, which cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return kStandIn;
    // For 0xC3 0xA9 the mask leaves 3, and 3 << 6 | 0x29 makes 0xE9.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the text and is read as the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return kStandIn;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

} // namespace Kavren
