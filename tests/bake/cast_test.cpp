// The game's own models, as baked, against what the rules ask of them.

#include "platform/core/files.h"
#include "platform/scene/model.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Kavren {
namespace {

// Points the asset root at the folder of the test executable, so the working directory does not
// matter. The path used for this exists only on Linux.
class CastTest : public testing::Test {
protected:
    CastTest() { SetAssetRoot(std::filesystem::canonical("/proc/self/exe").parent_path()); }

    static const Model& Monster(int type) { return Model::Load("monsters/" + std::to_string(type)); }
};

// Poses the model at that moment of the state's clip, moves each vertex by the matrix of its limb
// and keeps the greatest y. A model without vertices gives -100.
float HighestPoint(const Model& model, int state, float seconds) {
    const LimbMatrices matrices = model.Matrices(SampleClip(model.ClipForState(state), seconds));
    float highest = -100;
    for (const ModelVertex& vertex : model.Vertices)
        highest = std::max(highest, (matrices[vertex.LimbIndex] * Vec4(vertex.Position, 1)).y);
    return highest;
}

TEST_F(CastTest, EveryMonsterMovesInEachStateItEntersAndEndsItsFlinch) {
    // Pairs groups of monster types with the states they need a clip for. State 3, the flinch, is
    // left out because it is checked for every type below.
    const std::pair<std::vector<int>, std::vector<int>> statesOfTypes[] = {
        {{3001, 3003, 4004, 4019}, {0, 2}},
        {{4015}, {0, 4}},
        {{3002, 3004, 3005, 3006, 3012, 3013, 4001, 4005, 4006, 4007, 4008, 4009, 4012, 4013, 4016, 4017,
          4018, 5004},
         {0, 1, 2}},
        {{4002, 4003, 4010, 5001}, {0, 1, 2, 4}},
        {{4011, 4014}, {0, 1, 2, 4, 5}},
        {{5002, 5003}, {0, 1, 2, 4, 5, 6, 7}},
    };
    for (const auto& [types, states] : statesOfTypes) {
        for (const int type : types) {
            for (const int state : states) {
                const Clip* clip = Monster(type).ClipForState(state);
                // The null test comes first, so a missing clip fails the expectation instead of
                // crashing.
                EXPECT_TRUE(clip && !clip->Tracks.empty()) << type << " in state " << state;
            }
            const Clip* flinch = Monster(type).ClipForState(3);
            // A looping flinch would have no end, hence both conditions.
            EXPECT_TRUE(flinch && !flinch->Loop && flinch->Length < 0.5f) << type;
        }
    }
}

// A burrower that showed would draw fire while nothing can hit it, and be seen to jump to its new place.
TEST_F(CastTest, BurrowersAreUnderTheFloorWhenTheyChangePlace) {
    for (const int type : {4002, 4003}) {
        // Height 0 is the floor. State 1 has to sink the body to below 0.4 by 0.8 s; state 2 has
        // to start wholly under the floor and reach above 1 by 0.62 s.
        EXPECT_LT(HighestPoint(Monster(type), 1, 0.8f), 0.4f) << type << " shows no more than its mound";
        EXPECT_LT(HighestPoint(Monster(type), 2, 0), 0) << type;
        EXPECT_GT(HighestPoint(Monster(type), 2, 0.62f), 1) << type;
    }
}

} // namespace
} // namespace Kavren
