/*
 * Records where the node has been and turns that into ribbon knots on request. `Advance` moves the
 * clock, adds points at intervals and drops old ones; `Sample` changes nothing and computes width
 * and colour from each point's age.
 */
#include "platform/scene/trail_renderer.h"

namespace Kavren {
namespace {

/// However long a trail lives, this many pieces make it look smooth.
constexpr float kPieces = 8;

} // namespace

void TrailRenderer::Bind(Fields& fields) {
    fields.Optional("life", m_Life);
    fields.Optional("width", m_Width);
    fields.Optional("fade", m_Fade);
    fields.Optional("color", m_Color);
    fields.Optional("additive", Additive);
    fields.Optional("realTime", UnscaledTime);
    // The life is a divisor in both methods below.
    if (m_Life <= 0)
        fields.Get("life").Fail("must be more than 0");
}

void TrailRenderer::Advance(float seconds) {
    m_Now += seconds;
    // A life of 0.2 seconds gives a point at most every 0.025 seconds.
    if (m_Path.empty() || m_Now - m_Path.back().Time >= m_Life / kPieces)
        m_Path.push_back({GetNode().DrawPosition(), m_Now});
    // Tests the second point, so that one expired point remains for the tail to slide from.
    while (m_Path.size() > 1 && m_Now - m_Path[1].Time >= m_Life)
        m_Path.erase(m_Path.begin());
}

void TrailRenderer::Sample(std::vector<TrailKnot>& knots) const {
    knots.clear();
    const float scale = std::abs(GetNode().WorldScale().x);
    const auto add = [&](Vec3 position, double time) {
        // Of two knots that nearly coincide the newer stays, which avoids pieces without a
        // direction.
        if (!knots.empty() && distance(knots.back().Position, position) < 0.001f)
            knots.pop_back();
        const float t = static_cast<float>(m_Now - time) / m_Life;
        const Rgba color = m_Color.At(t);
        knots.push_back({position, m_Width.At(t) * scale, color.WithAlpha(color.a * m_Fade.At(t))});
    };

    const double tailTime = m_Now - m_Life;
    for (std::size_t i = 0; i < m_Path.size(); ++i) {
        const Point& point = m_Path[i];
        if (point.Time >= tailTime) {
            add(point.Position, point.Time);
        } else if (i + 1 < m_Path.size()) {
            const Point& next = m_Path[i + 1];
            // With the tail at 0.8 and points at 0.79 and 0.815, the tail lies 0.4 of the way to
            // the newer one.
            const auto slid = static_cast<float>((tailTime - point.Time) / (next.Time - point.Time));
            add(glm::mix(point.Position, next.Position, slid), tailTime);
        }
    }
    // Joins the ribbon to the node, which may have moved since the last recorded point.
    add(GetNode().DrawPosition(), m_Now);
}

} // namespace Kavren
