#pragma once

#include "platform/core/math.h"
#include "platform/scene/visual.h"

namespace Kavren {

/// Two-tone light: a surface shows its colour times `Light` where it faces the sun, and times `Shade`
/// elsewhere. The defaults are a clear day.
struct LightSettings {
    /// Towards the sun.
    Vec3 Sun{-0.5f, 0.8f, -0.33f};
    Rgba Light{1, 0.99f, 0.96f};
    Rgba Shade{0.68f, 0.68f, 0.84f};
    /// Brightens the edges of round shapes, by its alpha.
    Rgba Rim{1, 0.98f, 0.9f, 0.3f};
    /// Replaces the camera's.
    std::optional<Rgba> Background;
};

/// The light of its node's layer. Of several live ones, the last enabled counts.
class Lighting final : public Visual<Lighting> {
public:
    void Bind(Fields& fields) override;

    LightSettings Settings;
};

} // namespace Kavren
