/*
 * Rasterises a room's rectangles into a fixed grid and answers questions about walking and
 * shooting on it. The constructor marks which cells are solid or trapped, by the distance from a
 * cell's centre to the rectangles. `SetGoal` spreads costs outward from the goal by Dijkstra's
 * search, and `DistanceToGoal` merely looks the result up, so it returns 0 until a goal has been
 * set. Shots are tested against the rectangles themselves and not the grid.
 */
#include "drive/bot/floor_plan.h"

#include <algorithm>
#include <queue>

namespace Kavren {

namespace {

const Vec2 kCorner{-5, -3};
constexpr float kCell = 0.2f;
constexpr int kColumns = 50;
constexpr int kRows = 110;
constexpr float kHeroRadius = 0.35f;
constexpr float kTrapClearance = 0.55f;
constexpr float kShotRadius = 0.12f;
constexpr float kTrapToll = 25;
/// Solids cost this much to cross and are not barred, so that a goal inside one or behind a shut door still
/// draws the hero as near as it can get.
constexpr float kSolidToll = 400;

float DistanceTo(const Rect& rect, Vec2 point) {
    return distance(point, glm::clamp(point, rect.Min, rect.Max));
}

bool IsNear(const std::vector<Rect>& rects, Vec2 point, float reach) {
    return std::any_of(rects.begin(), rects.end(),
                       [&](const Rect& rect) { return DistanceTo(rect, point) < reach; });
}

// Finds the fractions of the way at which the shot enters and leaves the rectangle, grown by the
// shot's radius, on each axis. From (0, 0) to (4, 0), a solid over x 1 to 2 and z -1 to 1 is
// entered at 0.22 and left at 0.53, so it blocks. The tiny offset keeps a shot along one axis from
// dividing by zero.
bool Crosses(const Rect& rect, Vec2 from, Vec2 to) {
    const Vec2 span = to - from + Vec2(1e-6f);
    const Vec2 a = (rect.Min - kShotRadius - from) / span;
    const Vec2 b = (rect.Max + kShotRadius - from) / span;
    const Vec2 enter = glm::min(a, b);
    const Vec2 leave = glm::max(a, b);
    return std::max({enter.x, enter.y, 0.f}) <= std::min({leave.x, leave.y, 1.f});
}

} // namespace

FloorPlan::FloorPlan(Layout layout) : m_Solids(std::move(layout.Solids)), m_Cells(kColumns * kRows) {
    for (int i = 0; i < kColumns * kRows; ++i) {
        m_Cells[i].Solid = IsNear(m_Solids, CenterOf(i), kHeroRadius);
        m_Cells[i].Trap = IsNear(layout.Traps, CenterOf(i), kTrapClearance);
    }
}

int FloorPlan::IndexOf(Vec2 point) {
    // Points off the grid fall into the nearest edge cell, so the index is in range for them too.
    // (0.1, 0.1) is column 25 of row 15: 15 * 50 + 25 = 775.
    const glm::ivec2 cell = glm::clamp((point - kCorner) / kCell, Vec2(0), Vec2(kColumns - 1, kRows - 1));
    return cell.y * kColumns + cell.x;
}

Vec2 FloorPlan::CenterOf(int index) {
    return kCorner + (Vec2(index % kColumns, index / kColumns) + 0.5f) * kCell;
}

Vec2 FloorPlan::Walk(Vec2 from, Vec2 step) const {
    // The whole step is tried first, then its x part, then its z part, so a slanting step into a
    // wall still slides along it.
    for (const Vec2 part : {step, Vec2(step.x, 0), Vec2(0, step.y)})
        if (Fits(from + part))
            return from + part;
    return from;
}

bool FloorPlan::IsClear(Vec2 from, Vec2 to) const {
    return std::none_of(m_Solids.begin(), m_Solids.end(),
                        [&](const Rect& solid) { return Crosses(solid, from, to); });
}

void FloorPlan::SetGoal(Vec2 goal) {
    if (IndexOf(goal) == m_Goal)
        return;
    m_Goal = IndexOf(goal);
    for (Cell& cell : m_Cells)
        cell.Distance = std::numeric_limits<float>::max();

    using Reached = std::pair<float, int>;
    std::priority_queue<Reached, std::vector<Reached>, std::greater<>> frontier;
    frontier.emplace(m_Cells[m_Goal].Distance = 0, m_Goal);
    while (!frontier.empty()) {
        const auto [soFar, index] = frontier.top();
        frontier.pop();
        // A cell is queued again whenever a shorter way to it turns up, so older, longer entries
        // are skipped here.
        if (soFar > m_Cells[index].Distance)
            continue;
        const int column = index % kColumns;
        const int row = index / kColumns;
        for (int z = std::max(row - 1, 0); z <= std::min(row + 1, kRows - 1); ++z) {
            for (int x = std::max(column - 1, 0); x <= std::min(column + 1, kColumns - 1); ++x) {
                Cell& next = m_Cells[z * kColumns + x];
                // The toll is that of the cell being entered: 0.2 for plain floor, 5 for a trap
                // and 80 for a solid, and 1.414 times that on a diagonal.
                const float toll = next.Solid ? kSolidToll : next.Trap ? kTrapToll : 1;
                const float total = soFar + toll * kCell * (x != column && z != row ? 1.414f : 1);
                if (total < next.Distance)
                    frontier.emplace(next.Distance = total, z * kColumns + x);
            }
        }
    }
}

float FloorPlan::DistanceToGoal(Vec2 point) const {
    return m_Cells[IndexOf(point)].Distance;
}

} // namespace Kavren
