/*
 * Finds pictures by name in a table read once from the atlas JSON. The first Sprite::Find() loads
 * the table, and later calls hand out pointers into it; these stay valid until the program exits,
 * because the table never changes. ReadField() goes through the same lookup, but treats an unknown
 * name as a failure instead of returning null.
 */
#include "platform/ui/sprite.h"

#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/scene/fields.h"

#include <map>

#include <nlohmann/json.hpp>

namespace Kavren {
namespace {

using Sprites = std::map<std::string, Sprite, std::less<>>;

Sprites LoadAtlas() {
    const std::string path = "Assets/GameMain/Atlases/atlas.json";
    try {
        const nlohmann::json atlas = nlohmann::json::parse(ReadAsset(path));
        Sprites sprites;
        for (const auto& item : atlas.at("sprites").items()) {
            const int page = item.value().at("page");
            const std::array<float, 2> pageSize = atlas.at("pageSizes").at(page);
            const std::array<float, 4> rect = item.value().at("rect");
            const std::array<float, 4> slice = item.value().at("slice");
            // Turns pixels into texture coordinates: on a page 1024 wide, a picture at x 256 and
            // 128 wide spans u from 0.25 to 0.375.
            const Vec2 texel(1 / pageSize[0], 1 / pageSize[1]);
            const Vec2 corner(rect[0], rect[1]);
            const Vec2 size(rect[2], rect[3]);
            sprites[item.key()] = {page,
                                   {corner * texel, (corner + size) * texel},
                                   size,
                                   {slice[0], slice[1], slice[2], slice[3]}};
        }
        return sprites;
    } catch (const nlohmann::json::exception& error) {
        // A missing key, a wrong type or a page without a size all end here, so the error names
        // the file.
        throw AssetError(path, error.what());
    }
}

} // namespace

const Sprite* Sprite::Find(std::string_view name) {
    // If loading throws, the table stays unset and the next call tries again.
    static const Sprites sprites = LoadAtlas();
    const auto found = sprites.find(name);
    return found == sprites.end() ? nullptr : &found->second;
}

void ReadField(const FieldValue& value, const Sprite*& out) {
    const std::string name = value.AsString();
    out = Sprite::Find(name);
    if (!out)
        value.Fail("there is no picture \"" + name + '"');
}

} // namespace Kavren
