/*
 * Parses the text of a wave into groups and finds a spot for each monster. ReadGroup checks every
 * part against the cast, and ReadWave then places the groups through a Stage, those with a given
 * place first. The Stage records places and radii side by side as it goes, and each automatic
 * placement keeps clear of the earlier ones, so the order of the calls shapes the result.
 */
#include "bake/rooms/waves.h"

#include "bake/core/text.h"

#include <algorithm>

#include <fmt/core.h>

namespace Kavren::Bake {

namespace {

constexpr float kRegularRadius = 0.5f;
constexpr float kLargeRadius = 1;
/// The hero has at least so much room when the first monsters land.
constexpr float kHeadStart = 4;
/// Between the edges of monsters that are placed automatically.
constexpr float kElbowRoom = 0.4f;

/// Where a rank stands: an odd one out in the middle, and the others in mirrored pairs.
struct Formation {
    float middle;
    std::array<Vec2, 3> pairs;
};

// A pair lists its place with positive x, and Mirrored supplies the partner. The middle is a z at
// x 0. Both tables need the same number of formations, because one index, taken modulo the size of
// this one, serves both.
constexpr std::array<Formation, 3> kFrontRanks{{{8, {{{2, 9}, {3, 7}, {1, 10.5f}}}},
                                                {9.5f, {{{2.5f, 8}, {1, 7}, {3, 10}}}},
                                                {7.5f, {{{1.5f, 9}, {3, 10.5f}, {3, 7.5f}}}}}};
constexpr std::array<Formation, 3> kBackRanks{{{12, {{{2.5f, 11}, {1.5f, 12.5f}, {3, 9}}}},
                                               {10.5f, {{{2, 12}, {3, 10}, {1, 13}}}},
                                               {11.5f, {{{3, 12}, {1.5f, 10}, {3, 8.5f}}}}}};

/// Monsters of one kind, as written between two "+".
struct Group {
    int row = 0;
    int count = 1;
    float radius = kRegularRadius;
    bool standsBack = false;
    // Empty unless the text has an @, and then ReadWave searches for a place.
    std::optional<Vec2> place;
};

Vec2 ReadPlace(const Yaml& wave, std::string_view text) {
    const std::vector<std::string_view> numbers = Split(text, ':');
    // Without a colon, front and back are the same piece, so the size has to be tested as well.
    // That test also refuses three numbers.
    const std::optional<float> x = ParseNumber<float>(numbers.front());
    const std::optional<float> z = ParseNumber<float>(numbers.back());
    if (numbers.size() != 2 || !x || !z)
        wave.Fail(fmt::format("a place is written @x:z, not @{}", text));
    return {*x, *z};
}

Group ReadGroup(const Yaml& wave, std::string_view text, const Yaml& cast) {
    std::vector<std::string_view> words = Split(text, ' ');
    // Spaces around a "+" or in a row leave empty words, which would upset the count of words
    // below.
    std::erase(words, "");
    Group group;
    // Without a leading number the count stays 1. A number alone leaves no word for the name and
    // is refused below.
    if (const std::optional<int> count = words.empty() ? std::nullopt : ParseNumber<int>(words.front())) {
        group.count = *count;
        words.erase(words.begin());
    }
    const bool isElite = words.size() == 2 && words.front() == "elite";
    if (group.count < 1 || (words.size() != 1 && !isElite))
        wave.Fail(fmt::format("'{}' does not read as [count] [elite] name[@x:z]", text));

    const std::size_t sign = words.back().find('@');
    // Without an @, `sign` is npos and substr takes the whole word.
    const std::string_view name = words.back().substr(0, sign);
    const Yaml* member = cast.Find(name);
    if (!member)
        wave.Fail(fmt::format("the cast has no '{}'", name));
    member->AllowKeys({"row", "elite", "back", "large"});
    if (isElite && !member->Find("elite"))
        wave.Fail(fmt::format("'{}' has no elite", name));
    group.row = member->At(isElite ? "elite" : "row").AsInt();
    // An elite is large whatever its cast entry says.
    group.radius = isElite || member->BoolOr("large", false) ? kLargeRadius : kRegularRadius;
    group.standsBack = member->BoolOr("back", false);
    if (sign != std::string_view::npos) {
        group.place = ReadPlace(wave, words.back().substr(sign + 1));
        if (group.count > 2)
            wave.Fail("a place takes one monster, or two as mirror images");
    }
    return group;
}

/// Gives each monster of a wave a place of its own.
class Stage {
public:
    Stage(const Yaml& wave, const FloorPlan& plan) : m_Source(wave), m_Plan(plan) {}

    // Tests the plan and the distance to the start, but not the other monsters. For automatic
    // places, PutNear has done that through IsFree.
    void PutAt(const Group& group, Vec2 place) {
        if (!m_Plan.Fits(place, group.radius))
            m_Source.Fail(fmt::format("{}:{} is outside the room or in an obstacle", place.x, place.y));
        if (distance(place, m_Plan.Start()) < kHeadStart)
            m_Source.Fail(fmt::format("{}:{} is too near the start", place.x, place.y));
        m_Wave.push_back({group.row, place});
        m_Radii.push_back(group.radius);
    }

    /// Searches, in half units, the area that leaping monsters keep to.
    void PutNear(const Group& group, Vec2 wish) {
        // Mirrors the scan for wishes on the left: x runs from -3 up for a wish at 2, and from 3
        // down for one at -2. Equally near places are then settled in mirror image, which keeps
        // pairs symmetrical.
        const float side = wish.x < 0 ? -1 : 1;
        std::optional<Vec2> best;
        for (float z = 13; z >= 2; z -= 0.5f) {
            for (float x = -3; x <= 3; x += 0.5f) {
                const Vec2 place(x * side, z);
                // Only a strictly nearer place replaces the best, so of equals the first found
                // stays, and with z falling from 13 that is the one farther back. Comparing
                // distances first spares most calls of the costlier IsFree.
                if ((!best || distance(place, wish) < distance(*best, wish)) && IsFree(place, group.radius))
                    best = place;
            }
        }
        if (!best)
            m_Source.Fail("the room has no space for so many monsters");
        PutAt(group, *best);
    }

    const Wave& Placed() const { return m_Wave; }

private:
    bool IsFree(Vec2 place, float radius) const {
        for (std::size_t i = 0; i < m_Wave.size(); ++i) {
            // Two regular monsters need 0.5 + 0.5 + 0.4 = 1.4 between their centres, a regular and
            // a large one 1.9.
            if (distance(place, m_Wave[i].place) < radius + m_Radii[i] + kElbowRoom)
                return false;
        }
        return distance(place, m_Plan.Start()) >= kHeadStart && m_Plan.Fits(place, radius);
    }

    const Yaml& m_Source;
    const FloorPlan& m_Plan;
    Wave m_Wave;
    std::vector<float> m_Radii;
};

Vec2 Mirrored(Vec2 place) {
    return {-place.x, place.y};
}

} // namespace

Wave ReadWave(const Yaml& wave, const Yaml& cast, const FloorPlan& plan, int variation) {
    std::vector<Group> groups;
    for (const std::string_view text : Split(wave.AsString(), '+'))
        groups.push_back(ReadGroup(wave, text, cast));
    // Given places come first, so that the others make way for them.
    std::stable_partition(groups.begin(), groups.end(),
                          [](const Group& group) { return group.place.has_value(); });

    Stage stage(wave, plan);
    // Counts the pairs in front and at the back over all groups, so a second group in the same
    // rank goes on with the next pair. A fourth pair wraps round to the first wish, and PutNear
    // finds it the nearest free place.
    std::array<std::size_t, 2> pairsInRank{};
    for (const Group& group : groups) {
        if (group.place) {
            stage.PutAt(group, *group.place);
            if (group.count == 2)
                stage.PutAt(group, Mirrored(*group.place));
            continue;
        }
        // The second wave of room 2 has variation 2 + 1 = 3, which wraps to formation 0.
        const Formation& rank = (group.standsBack ? kBackRanks : kFrontRanks)[variation % kFrontRanks.size()];
        // Five monsters make one in the middle and two pairs.
        if (group.count % 2 == 1)
            stage.PutNear(group, {0, rank.middle});
        for (int pair = 0; pair < group.count / 2; ++pair) {
            const Vec2 wish = rank.pairs[pairsInRank[group.standsBack]++ % rank.pairs.size()];
            stage.PutNear(group, wish);
            stage.PutNear(group, Mirrored(wish));
        }
    }
    return stage.Placed();
}

} // namespace Kavren::Bake
