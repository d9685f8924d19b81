#pragma once

#include "bake/core/yaml.h"
#include "platform/core/math.h"

#include <array>
#include <vector>

namespace Kavren::Bake {

/// What stands on the floor of a room, in cells one unit wide. A point is x and z in the world.
class FloorPlan {
public:
    enum Mark : char { kFree = '.', kBlock = '#', kNeedles = '^', kSawAcross = '=', kSawAlong = '|' };

    /// A rectangle of cells, by the centres of its near left and far right ones.
    struct Area {
        Vec2 first;
        Vec2 last;
    };

    explicit FloorPlan(bool small);

    /// Adds a map: rows of eight marks, each under its z. Refuses one that covers what is there already.
    void Draw(const Yaml& map);
    /// Refuses a crowded start, a door out of the hero's reach and floor that is walled in.
    void Check(const Location& at) const;

    Vec2 Start() const;
    /// Whether a square that reaches `radius` from `point` lies inside the walls and clear of all blocks.
    bool Fits(Vec2 point, float radius) const;
    /// The centres of the cells with that mark.
    std::vector<Vec2> Cells(Mark mark) const;
    /// The cells with that mark in few rectangles. Those of a saw are its tracks.
    std::vector<Area> Areas(Mark mark) const;

private:
    static constexpr int kColumns = 8;
    static constexpr int kNearestZ = -1;
    static constexpr int kFarthestZ = 14;

    using Cell = glm::ivec2; ///< Column and z.

    static Vec2 Center(Cell cell);
    /// Outside the walls, everything is a block.
    char At(Cell cell) const;
    char& Slot(Cell cell);
    std::vector<Cell> Find(Mark mark) const;
    bool IsAll(Mark mark, Cell first, Cell last) const;

    bool m_Small;
    int m_NearZ;
    std::array<std::array<char, kColumns>, kFarthestZ - kNearestZ + 1> m_Rows;
};

} // namespace Kavren::Bake
