#pragma once

#include "platform/scene/curve.h"
#include "platform/scene/visual.h"

namespace Kavren {

/// A place on a trail, with the ribbon's width and colour there.
struct TrailKnot {
    Vec3 Position{0};
    float Width = 0;
    Rgba Color;
};

/// A fading ribbon along the recent path of its node.
class TrailRenderer final : public Visual<TrailRenderer> {
public:
    void Bind(Fields& fields) override;

    /// Forgets the path, so that a jump or a new use of a pooled object leaves no streak.
    void Clear() { m_Path.clear(); }

    void Advance(float seconds);
    /// Replaces `knots` with the ribbon from its tail to the node.
    void Sample(std::vector<TrailKnot>& knots) const;

    /// From 0, which covers what is behind, to 1, which only adds light to it.
    float Additive = 0;
    bool UnscaledTime = false;

private:
    struct Point {
        Vec3 Position;
        double Time;
    };

    void OnPlay() override { Clear(); }

    float m_Life = 0.2f;
    // From the node to the tail.
    Curve<float> m_Width{{0.2f, 0}};
    Curve<float> m_Fade{{1, 0}};
    Curve<Rgba> m_Color{{kWhite}};

    double m_Now = 0;
    /// The oldest first. That one may have outlived the trail: the tail slides from it to the next.
    std::vector<Point> m_Path;
};

} // namespace Kavren
