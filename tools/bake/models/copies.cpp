/*
 * Works out the list of places where one shape is drawn. ReadCopies starts from the shape's own
 * place, and each pattern key that is present multiplies the list, with its matrices on the left
 * so that it acts on everything built up so far. Copy numbers are added up along the way. Vary
 * then disturbs the finished copies one by one.
 */
#include "bake/models/copies.h"

#include "bake/models/values.h"

#include <glm/gtc/matrix_transform.hpp>

#include <random>

namespace Kavren::Bake {

// The `extern` in the header gives this constant external linkage, which a const at namespace
// level does not have by default.
const Mat4 kMirrorX = glm::scale(Mat4(1), {-1, 1, 1});

namespace {

Mat4 Move(Vec3 by) {
    return glm::translate(Mat4(1), by);
}

Mat4 Turn(Vec3 degrees) {
    return glm::mat4_cast(Euler(degrees));
}

int ReadCount(const Yaml& value) {
    if (value.AsInt() < 1 || value.AsInt() > 1000)
        value.Fail("a count must be from 1 to 1000");
    return value.AsInt();
}

Vec3 ReadAxis(const Yaml& value) {
    const std::string& name = value.AsString();
    if (name != "x" && name != "y" && name != "z")
        value.Fail("an axis is x, y or z");
    return name == "x" ? kRight : name == "y" ? kUp : kForward;
}

// The last factor reaches a point first: the shape is scaled, rotated, carried out along its orbit
// and then moved by `at`.
Mat4 OwnPlace(const Yaml& shape) {
    Mat4 place = Move(Vec3Or(shape, "at", kZero));
    if (const Yaml* orbit = shape.Find("orbit")) {
        const Vec3 bearing = ReadVec3(*orbit);
        // The shape goes forward and is then swung round, so its facing turns with it: [90, 0, 2]
        // puts it 2 away, turned by 90 degrees about the up axis.
        place *= Turn({-bearing.y, bearing.x, 0}) * Move(kForward * bearing.z);
    }
    place *= Turn(Vec3Or(shape, "rotate", kZero));
    if (const Yaml* scale = shape.Find("scale"))
        place = glm::scale(place, ReadScale(*scale));
    if (glm::determinant(place) == 0)
        shape.Fail("a scale of zero leaves nothing");
    return place;
}

std::vector<Copy> Places(const Yaml& places) {
    std::vector<Copy> copies;
    for (const Yaml& place : places.AsList())
        copies.push_back({Move(ReadVec3(place)), static_cast<int>(copies.size())});
    return copies;
}

// The copies run one way from the shape: a count of 3 and a step of [2, 0, 0] give x offsets of 0,
// 2 and 4.
std::vector<Copy> Row(const Yaml& row) {
    row.AllowKeys({"count", "step"});
    std::vector<Copy> copies;
    for (int i = 0; i < ReadCount(row.At("count")); ++i)
        copies.push_back({Move(ReadVec3(row.At("step")) * static_cast<float>(i)), i});
    return copies;
}

std::vector<Copy> Grid(const Yaml& grid) {
    grid.AllowKeys({"count", "step"});
    const Vec2 step = ReadVec2(grid.At("step"));
    const std::vector<Yaml>& counts = grid.At("count").AsList();
    if (counts.size() != 2)
        grid.Fail("a grid's count is [along x, along z]");
    std::vector<Copy> copies;
    for (int z = 0; z < ReadCount(counts[1]); ++z) {
        for (int x = 0; x < ReadCount(counts[0]); ++x)
            copies.push_back({Move(Vec3(x, 0, z) * Vec3(step.x, 0, step.y)), x + z});
    }
    return copies;
}

// The turns are about the origin, so the shape needs an offset, such as `at`, to form a ring. Six
// copies stand 60 degrees apart by default.
std::vector<Copy> Around(const Yaml& around) {
    around.AllowKeys({"count", "step", "axis"});
    const int count = ReadCount(around.At("count"));
    const float step = around.FloatOr("step", 360.0f / static_cast<float>(count));
    const Vec3 axis = around.Find("axis") ? ReadAxis(around.At("axis")) : kUp;
    std::vector<Copy> copies;
    for (int i = 0; i < count; ++i)
        copies.push_back({Turn(axis * (step * static_cast<float>(i))), i});
    return copies;
}

std::vector<Copy> Mirror(const Yaml& axis) {
    return {{}, {glm::scale(Mat4(1), kOne - 2.0f * ReadAxis(axis))}};
}

/// Nudges, turns and resizes each copy a little, the same way in every bake.
void Vary(const Yaml& vary, std::vector<Copy>& copies) {
    vary.AllowKeys({"at", "turn", "scale", "seed"});
    std::mt19937 random(vary.IntOr("seed", 1));
    // The remainder is 0 to 2000, so a draw lies from -1 to 1 in steps of 0.001. The sequence of
    // mt19937 is fixed by the standard, while the results of the standard distributions may differ
    // between libraries.
    const auto draw = [&] { return static_cast<float>(random() % 2001) / 1000 - 1; };
    for (Copy& copy : copies) {
        // Braces fix the order of the three draws. A copy uses five draws even when keys are
        // absent, so adding one key leaves the effect of the others unchanged.
        const Vec3 nudge = Vec3{draw(), draw(), draw()} * Vec3Or(vary, "at", kZero);
        const Mat4 turn = Turn(kUp * (draw() * vary.FloatOr("turn", 0)));
        copy.matrix =
            glm::scale(Move(nudge) * copy.matrix * turn, Vec3(1 + draw() * vary.FloatOr("scale", 0)));
    }
}

} // namespace

std::vector<Copy> ReadCopies(const Yaml& shape) {
    using Pattern = std::vector<Copy> (*)(const Yaml&);
    // The patterns apply in this order, whatever order the keys are written in: `around` with 6
    // and `row` with 3 make a ring of 6 and repeat it three times, 18 copies in all.
    static const std::pair<const char*, Pattern> patterns[] = {
        {"around", Around}, {"row", Row}, {"grid", Grid}, {"places", Places}, {"mirror", Mirror}};

    std::vector<Copy> copies{{OwnPlace(shape)}};
    for (const auto& [key, pattern] : patterns) {
        const Yaml* value = shape.Find(key);
        if (!value)
            continue;
        std::vector<Copy> repeated;
        for (const Copy& outer : pattern(*value)) {
            for (const Copy& inner : copies)
                repeated.push_back({outer.matrix * inner.matrix, outer.number + inner.number});
        }
        copies = std::move(repeated);
    }
    if (const Yaml* vary = shape.Find("vary"))
        Vary(*vary, copies);
    return copies;
}

} // namespace Kavren::Bake
