#pragma once

#include "bake/core/yaml.h"
#include "platform/core/math.h"

#include <map>
#include <string>
#include <vector>

namespace Kavren::Bake {

Vec2 ReadVec2(const Yaml& value);
Vec3 ReadVec3(const Yaml& value);
Vec3 Vec3Or(const Yaml& map, std::string_view key, Vec3 fallback);
/// Three numbers, or one that stands for all three.
Vec3 ReadScale(const Yaml& value);
/// A number above zero.
float ReadPositive(const Yaml& value);

/// The colour names that a model and its pieces may use.
class Palette {
public:
    /// Reads "#RRGGBB[AA]" or a name. Either may end in "*F": below 1 a darker shade, from 1 to 2 a tint
    /// towards white. Of a list of colours, copy number `copy` of a shape takes the next in turn.
    Rgba Read(const Yaml& value, int copy) const;
    /// Gives the names of `map` (which may be null) their colours, in order, so that one may use another.
    void Override(const Yaml* map, int copy);
    /// The same, but only for the names that have no colour yet.
    void AddDefaults(const Yaml* map);

private:
    std::map<std::string, Rgba, std::less<>> m_Colors;
};

} // namespace Kavren::Bake
