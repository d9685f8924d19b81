#pragma once

#include "platform/core/math.h"

#include <vector>

namespace Kavren {

/// A room's floor as a grid: where the hero fits, where traps lie, and how far it is to a goal on foot.
class FloorPlan {
public:
    /// What stands on the floor, in world x and z.
    struct Layout {
        std::vector<Rect> Solids;
        std::vector<Rect> Traps;
    };

    explicit FloorPlan(Layout layout = {});

    bool Fits(Vec2 point) const { return !m_Cells[IndexOf(point)].Solid; }
    bool IsTrapped(Vec2 point) const { return m_Cells[IndexOf(point)].Trap; }
    /// Where a step ends, sliding along what is in its way.
    Vec2 Walk(Vec2 from, Vec2 step) const;
    /// Whether a shot gets from one point to the other.
    bool IsClear(Vec2 from, Vec2 to) const;

    /// Cheap while the goal stays in its cell.
    void SetGoal(Vec2 goal);
    /// A way over traps counts many times its length.
    float DistanceToGoal(Vec2 point) const;

private:
    struct Cell {
        bool Solid = false;
        bool Trap = false;
        float Distance = 0;
    };

    static int IndexOf(Vec2 point);
    static Vec2 CenterOf(int index);

    std::vector<Rect> m_Solids;
    std::vector<Cell> m_Cells;
    int m_Goal = -1;
};

} // namespace Kavren
