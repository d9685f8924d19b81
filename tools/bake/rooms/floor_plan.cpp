/*
 * Keeps a room's floor as a grid of marks and answers geometric questions about it. Draw merges
 * maps into the grid, and Check judges the finished plan, so it belongs after the last Draw. The
 * queries look up marks cell by cell and turn them into world points through Center. At reports
 * cells outside the room as blocks, which lets the searches step over the edge without bounds
 * checks of their own.
 */
#include "bake/rooms/floor_plan.h"

#include "bake/core/text.h"

#include <algorithm>
#include <functional>

#include <fmt/core.h>

namespace Kavren::Bake {

namespace {

using Cell = glm::ivec2;

constexpr float kHalfWidth = 4;
// The last row ends at 14.5, so something may still reach half a unit beyond it.
constexpr float kFarWall = 15;
constexpr float kSmallStart = 2.5f;
/// How much bare floor the hero finds around the start.
constexpr float kStartClearance = 2;
/// The left one of the two columns that the start and the door lie between.
constexpr int kMiddleColumn = 3;

bool Contains(const std::vector<Cell>& cells, Cell cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// The result doubles as the queue: cells appended in the loop are visited later by the same loop,
// and an index stays valid while the vector grows. `from` is included untested. `isOpen` has to
// refuse cells beyond some boundary, or the search would not end.
std::vector<Cell> Flood(Cell from, const std::function<bool(Cell)>& isOpen) {
    std::vector<Cell> reached{from};
    for (std::size_t i = 0; i < reached.size(); ++i) {
        for (const Cell step : {Cell(1, 0), Cell(-1, 0), Cell(0, 1), Cell(0, -1)}) {
            const Cell next = reached[i] + step;
            if (isOpen(next) && !Contains(reached, next))
                reached.push_back(next);
        }
    }
    return reached;
}

} // namespace

// A small room begins at row 2 instead of -1. The array has the full range of rows either way, and
// m_NearZ decides which of them count.
FloorPlan::FloorPlan(bool small) : m_Small(small), m_NearZ(small ? 2 : kNearestZ) {
    for (auto& row : m_Rows)
        row.fill(kFree);
}

void FloorPlan::Draw(const Yaml& map) {
    for (const Yaml& row : map.AsMap()) {
        const std::optional<int> z = ParseNumber<int>(row.key);
        if (!z || *z < m_NearZ || *z > kFarthestZ)
            row.Fail(fmt::format("the rows of this room are {} to {}", m_NearZ, kFarthestZ));
        const std::string& marks = row.AsString();
        if (marks.size() != kColumns || marks.find_first_not_of(".#^=|") != marks.npos)
            row.Fail("a row is eight of the marks . # ^ = |");
        for (int column = 0; column < kColumns; ++column) {
            // Free marks claim nothing, so several maps can be laid over each other as long as
            // their other marks do not meet in a cell.
            if (marks[column] == kFree)
                continue;
            char& slot = Slot({column, *z});
            if (slot != kFree)
                row.Fail(fmt::format("column {} of row {} is taken by another map", column + 1, *z));
            slot = marks[column];
        }
    }
}

void FloorPlan::Check(const Location& at) const {
    for (const Mark mark : {kBlock, kNeedles, kSawAcross, kSawAlong}) {
        for (const Vec2 center : Cells(mark)) {
            if (distance(center, Start()) < kStartClearance)
                throw ContentError(
                    at, fmt::format("the '{}' in row {} is too near the start", char(mark), center.y));
        }
    }
    // A lone saw cell comes back from Areas with equal ends, a track of length zero.
    for (const Mark saw : {kSawAcross, kSawAlong}) {
        for (const Area& track : Areas(saw)) {
            if (track.first == track.last)
                throw ContentError(at,
                                   fmt::format("the saw in row {} has no track to run on", track.first.y));
        }
    }

    // The hero would fit through a single cell, but a thumb cannot steer that well past a trap.
    const Cell start(kMiddleColumn, static_cast<int>(Start().y));
    // A cell here stands for the two by two square of which it is the near left corner, so the
    // flood moves a body two cells wide. The goal, column 3 at z 13, therefore covers columns 3
    // and 4 of rows 13 and 14.
    const auto isWideAndSafe = [this](Cell cell) { return IsAll(kFree, cell, cell + 1); };
    if (!Contains(Flood(start, isWideAndSafe), {kMiddleColumn, kFarthestZ - 1}))
        throw ContentError(at, "no way two cells wide leads from the start to the door");

    // Only blocks stop this flood, so floor behind needles or a saw counts as reached.
    const std::vector<Cell> reached = Flood(start, [this](Cell cell) { return At(cell) != kBlock; });
    for (const Mark mark : {kFree, kNeedles, kSawAcross, kSawAlong}) {
        for (const Cell cell : Find(mark)) {
            if (!Contains(reached, cell))
                throw ContentError(at, fmt::format("column {} of row {} is walled in", cell.x + 1, cell.y));
        }
    }
}

Vec2 FloorPlan::Start() const {
    return {0, m_Small ? kSmallStart : 0};
}

bool FloorPlan::Fits(Vec2 point, float radius) const {
    // Rows are centred on whole z, so the near wall lies half a unit before the first row.
    const float nearWall = static_cast<float>(m_NearZ) - 0.5f;
    if (std::abs(point.x) + radius > kHalfWidth || point.y - radius < nearWall || point.y + radius > kFarWall)
        return false;
    const std::vector<Vec2> blocks = Cells(kBlock);
    return std::none_of(blocks.begin(), blocks.end(), [&](Vec2 block) {
        const Vec2 gap = abs(block - point);
        // Squares overlap only if both gaps are shorter than the two half sizes together, so the
        // larger gap decides. Touching is allowed: with a radius of 0.5, a block exactly one unit
        // away does not matter.
        return std::max(gap.x, gap.y) < radius + 0.5f;
    });
}

std::vector<Vec2> FloorPlan::Cells(Mark mark) const {
    std::vector<Vec2> centers;
    for (const Cell cell : Find(mark))
        centers.push_back(Center(cell));
    return centers;
}

// Covers the marks greedily: a rectangle grows in x as far as it can, then in z while the whole
// width keeps the mark. Its cells are cleared in a copy, so no later rectangle covers them again.
// Blocks in columns 2 to 4 of row 5 and 2 to 3 of row 6 give one rectangle of three cells and one
// of two. Saws across grow in x alone, and saws along in z alone.
std::vector<FloorPlan::Area> FloorPlan::Areas(Mark mark) const {
    std::vector<Area> areas;
    FloorPlan rest = *this;
    for (const Cell first : Find(mark)) {
        if (rest.At(first) != mark)
            continue;
        Cell last = first;
        while (mark != kSawAlong && last.x + 1 < kColumns && rest.IsAll(mark, first, last + Cell(1, 0)))
            ++last.x;
        while (mark != kSawAcross && last.y < kFarthestZ && rest.IsAll(mark, first, last + Cell(0, 1)))
            ++last.y;
        for (int z = first.y; z <= last.y; ++z) {
            for (int column = first.x; column <= last.x; ++column)
                rest.Slot({column, z}) = kFree;
        }
        areas.push_back({Center(first), Center(last)});
    }
    return areas;
}

// Column 0 is centred at x -3.5 and column 7 at 3.5.
Vec2 FloorPlan::Center(Cell cell) {
    return Vec2(cell) + Vec2(0.5f - kHalfWidth, 0);
}

char FloorPlan::At(Cell cell) const {
    if (cell.x < 0 || cell.x >= kColumns || cell.y < m_NearZ || cell.y > kFarthestZ)
        return kBlock;
    return m_Rows[cell.y - kNearestZ][cell.x];
}

// Checks no range, unlike At: Draw tests the row first, and Areas passes only cells that carry a
// mark.
char& FloorPlan::Slot(Cell cell) {
    return m_Rows[cell.y - kNearestZ][cell.x];
}

// Goes from near to far and from left to right. Areas relies on this order to meet the near left
// corner of a rectangle first.
std::vector<FloorPlan::Cell> FloorPlan::Find(Mark mark) const {
    std::vector<Cell> cells;
    for (int z = m_NearZ; z <= kFarthestZ; ++z) {
        for (int column = 0; column < kColumns; ++column) {
            if (At({column, z}) == mark)
                cells.emplace_back(column, z);
        }
    }
    return cells;
}

bool FloorPlan::IsAll(Mark mark, Cell first, Cell last) const {
    for (int z = first.y; z <= last.y; ++z) {
        for (int column = first.x; column <= last.x; ++column) {
            if (At({column, z}) != mark)
                return false;
        }
    }
    return true;
}

} // namespace Kavren::Bake
