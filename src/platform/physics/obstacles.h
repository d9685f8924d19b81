#pragma once

#include "platform/physics/shape.h"

#include <vector>

namespace Kavren {

/// What stands in the way of one round body, seen from above. Points are (x, z).
class Obstacles {
public:
    explicit Obstacles(float bodyRadius);

    void Add(const Shape& shape);

    /// Where the body ends up when it makes `move` from the free spot `from`, sliding along what it meets.
    Vec2 Slide(Vec2 from, Vec2 move) const;
    /// `point` if it is free, else the nearest spot that is, and that none of `barriers` cuts off from it.
    Vec2 NearestFreeSpot(Vec2 point, const Obstacles& barriers) const;

private:
    /// A turned rectangle with rounded corners.
    struct Footprint {
        Vec2 Center{0};
        Vec2 AxisX{1, 0};
        Vec2 HalfSize{0};
        float Radius = 0;
    };
    struct Gap {
        /// Negative for an overlap.
        float Width = 0;
        Vec2 Away{0};
    };

    Gap GapTo(const Footprint& footprint, Vec2 point) const;
    Gap NarrowestGap(Vec2 point) const;
    /// Nothing when pushing does not free the body, because it is wedged between obstacles.
    std::optional<Vec2> PushOut(Vec2 point) const;

    float m_BodyRadius;
    std::vector<Footprint> m_Footprints;
};

} // namespace Kavren
