/*
 * Builds particle systems from snippets of JSON, runs them frame by frame without drawing
 * anything, and checks how many particles are alive and where. Make gives a system that has not
 * advanced yet, and After moves its node, advances it and samples it, so repeated calls on one
 * system continue the same run.
 */
#include "platform/core/errors.h"
#include "platform/core/time.h"
#include "platform/scene/particle_system.h"
#include "platform/scene/scene_fixture.h"
#include "platform/scene/template.h"
#include "platform/scene/visuals.h"

#include <gtest/gtest.h>

namespace Kavren {
namespace {

class Particles : public SceneFixture {
protected:
    Particles() { RegisterVisualComponents(); }

    static ParticleSystem& Make(const std::string& fields) {
        const std::string json =
            R"({"components": {"ParticleSystem": {"sprite": "fx/dot", )" + fields + "}}}";
        return Template::FromJson(json).Instantiate().Require<ParticleSystem>();
    }
};

/// The particles after so many frames more, in each of which the node takes a `step`.
std::vector<Particle> After(ParticleSystem& system, int frames, Vec3 step = kZero) {
    // The node moves before the system advances, so a particle born in a frame takes the place
    // reached in that frame. With 0 frames the starting state is sampled.
    for (int i = 0; i < frames; ++i) {
        system.GetNode().Translate(step);
        system.Advance(Time::kFrameSeconds);
    }
    std::vector<Particle> particles;
    system.Sample(particles);
    return particles;
}

TEST_F(Particles, AreBornAndDieOnTime) {
    // At 60 frames a second, 15 frames are 0.25 s: a burst of 2 plus births at 0, 0.1 and 0.2 s
    // make 5. In the looping burst, 3605 frames are just past 60 s, and with a life of 1.2 s the
    // bursts of 59, 59.5 and 60 s are alive, 9 particles.
    const struct {
        std::string Fields;
        int Frames;
        std::size_t Alive;
    } cases[] = {
        {R"("burst": 5)", 0, 5},
        {R"("burst": 5)", 61, 0},
        {R"("burst": 5, "delay": 0.5)", 29, 0},
        {R"("burst": 5, "delay": 0.5)", 89, 5},
        {R"("burst": 2, "rate": 10)", 15, 5},
        {R"("rate": 10, "duration": 0.5, "life": 9)", 300, 5},
        {R"("rate": 10, "life": 0.5, "loop": true)", 36003, 5},
        {R"("burst": 3, "duration": 0.5, "life": 1.2, "loop": true, "world": true)", 3605, 9},
        {R"("forever": true)", 36000, 1},
    };
    for (const auto& each : cases)
        EXPECT_EQ(After(Make(each.Fields), each.Frames).size(), each.Alive)
            << each.Fields << " " << each.Frames;
}

TEST_F(Particles, StayWhereTheyWereBornOnlyInWorldSpaceAndStartAfreshOnReuse) {
    const std::string stream = R"("rate": 10, "life": 0.5, "loop": true, "duration": 0.2, "world": )";
    EXPECT_NEAR(After(Make(stream + "false"), 123, kRight).front().Position.x, 123, 0.01f);

    ParticleSystem& system = Make(stream + "true");
    const std::vector<Particle> wake = After(system, 123, kRight);
    ASSERT_EQ(wake.size(), 5u);
    // Frame 123 is 2.05 s. The five alive were born from 1.6 to 2.0 s, at frames 96, 102 and so on
    // to 120, and the node went 1 per frame. The tolerance allows a birth one frame off.
    for (std::size_t i = 0; i < wake.size(); ++i)
        EXPECT_NEAR(wake[i].Position.x, 96 + 6 * i, 1.01f);

    system.GetNode().SetActive(false);
    system.GetNode().SetActive(true);
    system.GetNode().SetPosition(kZero);
    const std::vector<Particle> fresh = After(system, 1);
    ASSERT_EQ(fresh.size(), 1u);
    EXPECT_EQ(fresh[0].Position, kZero);
}

TEST_F(Particles, RefuseFieldsThatCannotWork) {
    for (const char* fields : {R"("life": 0)", R"("duration": 0)", R"("burst": 0)", R"("grow": [])",
                               R"("forever": true, "loop": true)"})
        EXPECT_THROW(Make(fields), AssetError) << fields;
}

} // namespace
} // namespace Kavren
