/*
 * Reads vectors, scales and colours from a model's source, reporting bad values at their place in
 * it. A palette resolves each colour as it is stored, so an entry may build on names stored
 * earlier but does not follow their later changes.
 */
#include "bake/models/values.h"

#include "bake/core/text.h"

namespace Kavren::Bake {

Vec2 ReadVec2(const Yaml& value) {
    const std::vector<float> numbers = value.AsFloats(2);
    return {numbers[0], numbers[1]};
}

Vec3 ReadVec3(const Yaml& value) {
    const std::vector<float> numbers = value.AsFloats(3);
    return {numbers[0], numbers[1], numbers[2]};
}

Vec3 Vec3Or(const Yaml& map, std::string_view key, Vec3 fallback) {
    const Yaml* value = map.Find(key);
    return value ? ReadVec3(*value) : fallback;
}

Vec3 ReadScale(const Yaml& value) {
    return value.IsList() ? ReadVec3(value) : Vec3(value.AsFloat());
}

float ReadPositive(const Yaml& value) {
    if (value.AsFloat() <= 0)
        value.Fail("this must be above zero");
    return value.AsFloat();
}

Rgba Palette::Read(const Yaml& value, int copy) const {
    // With three colours, copy 4 takes the item at index 1. A list inside the list is read with
    // the same copy number.
    if (value.IsList() && !value.items.empty())
        return Read(value.items[copy % value.items.size()], copy);
    // Without quotes, YAML takes " #" as the start of a comment, which leaves no value.
    if (value.IsNull())
        value.Fail("no colour here; \"#RRGGBB\" needs its quotes");

    const std::vector<std::string_view> parts = Split(value.AsString(), '*');
    std::optional<Rgba> color;
    if (parts[0].starts_with('#'))
        color = Rgba::Parse(parts[0]);
    else if (const auto named = m_Colors.find(parts[0]); named != m_Colors.end())
        color = named->second;
    const std::optional<float> shade = parts.size() == 1 ? 1.0f : ParseNumber<float>(parts[1]);
    if (!color || !shade || parts.size() > 2)
        value.Fail("unknown colour '" + value.text + "'");
    // "red*0.5" lies halfway from black to red, and "red*1.25" a quarter of the way from red to
    // white. Both ends carry the colour's own alpha, so shading does not change it.
    return *shade < 1 ? Mix({0, 0, 0, color->a}, *color, *shade)
                      : Mix(*color, kWhite.WithAlpha(color->a), *shade - 1);
}

void Palette::Override(const Yaml* map, int copy) {
    if (!map)
        return;
    for (const Yaml& entry : map->AsMap())
        m_Colors.insert_or_assign(entry.key, Read(entry, copy));
}

void Palette::AddDefaults(const Yaml* map) {
    if (!map)
        return;
    // Entries are read even when their name is taken. One such as "base*0.5" builds on the `base`
    // already stored, so an override made before this also reaches the colours derived from it.
    for (const Yaml& entry : map->AsMap())
        m_Colors.emplace(entry.key, Read(entry, 0));
}

} // namespace Kavren::Bake
