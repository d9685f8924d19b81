/*
 * An animator, a trail and a camera are checked by numbers instead of pictures. Frames advances
 * the clock and then calls UpdateVisuals, without the scene's own update phases, so what a test
 * reads is the result of a known number of sixtieths of a second. The tests share one node, which
 * the fixture destroys, with LateUpdate finishing the removal.
 */
#include "platform/core/time.h"
#include "platform/scene/animator.h"
#include "platform/scene/camera.h"
#include "platform/scene/model_renderer.h"
#include "platform/scene/scene.h"
#include "platform/scene/trail_renderer.h"
#include "platform/scene/visuals.h"

#include <gtest/gtest.h>

namespace Kavren {
namespace {

class Visuals : public testing::Test {
protected:
    ~Visuals() override {
        Subject.Destroy();
        Time::SetScale(1);
        Scene::LateUpdate();
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Time::BeginFrame();
            UpdateVisuals();
        }
    }

    Node& Subject = Node::Create("Subject");
};

TEST_F(Visuals, AnAnimatorCountsTimeOnlyWhileItShouldAndFadesBetweenStates) {
    const Clip raised{.Length = 0.5f, .Tracks = {{.Keys = {{0, kUp}}}}};
    // State 3 plays clip 0, whose single key holds the limb at kUp. A height below 1 therefore
    // means that the fade is still under way.
    const Model model{.Limbs = {Limb()}, .Clips = {raised}, .States = {{3, 0}}};
    Subject.Add<ModelRenderer>().Mesh = &model;
    Animator& animator = Subject.Add<Animator>();
    Frames(5);

    animator.SetStateIndex(3);
    Frames(2);
    EXPECT_GT(animator.PoseOf(model)[0].Move.y, 0.1f);
    EXPECT_LT(animator.PoseOf(model)[0].Move.y, 0.9f);
    animator.SetStateIndex(3);
    Frames(43);
    // 2 + 43 frames are 0.75 seconds, or 1.5 times the clip's length of 0.5. The count goes on
    // past 1 instead of wrapping.
    EXPECT_NEAR(animator.NormalizedTime(), 1.5f, 0.001f) << "the same state again does not rewind";
    EXPECT_EQ(animator.PoseOf(model)[0].Move, kUp);

    animator.SetEnabled(false);
    Frames(10);
    animator.SetEnabled(true);
    Time::SetScale(0);
    Frames(10);
    EXPECT_NEAR(animator.NormalizedTime(), 1.5f, 0.001f);
    animator.UnscaledTime = true;
    Frames(15);
    // Neither the disabled frames nor those at scale 0 counted. These 15 unscaled ones add 0.25
    // seconds, half a clip.
    EXPECT_NEAR(animator.NormalizedTime(), 2, 0.001f);

    // Hiding the node resets the animator to state 0 even if the component was already disabled at
    // that moment.
    for (const bool enabled : {true, false}) {
        animator.SetStateIndex(3);
        animator.SetEnabled(enabled);
        Subject.SetActive(false);
        Subject.SetActive(true);
        animator.SetEnabled(true);
        EXPECT_EQ(animator.StateIndex(), 0) << "enabled: " << enabled;
        EXPECT_EQ(animator.NormalizedTime(), 0);
    }
}

TEST_F(Visuals, ATrailCoversItsLifeOfThePathAndForgetsItOnReuse) {
    TrailRenderer& trail = Subject.Add<TrailRenderer>();
    std::vector<TrailKnot> knots;
    for (int frame = 0; frame < 60; ++frame) {
        Subject.Translate(kForward * 10.f * Time::kFrameSeconds);
        Frames(1);
    }
    trail.Sample(knots);
    ASSERT_GT(knots.size(), 2u);
    // One second at 10 units a second ends at 10. The oldest knot lies 2 units behind, which is
    // 0.2 seconds of path, and has faded out.
    EXPECT_NEAR(knots.front().Position.z, 8, 0.01f);
    EXPECT_NEAR(knots.front().Color.a, 0, 0.01f);
    EXPECT_NEAR(knots.back().Position.z, 10, 0.01f);

    Subject.SetActive(false);
    Subject.SetActive(true);
    Subject.SetPosition(kZero);
    Frames(3);
    trail.Sample(knots);
    // One knot means that neither the old path nor the jump back to zero was recorded. Sample also
    // replaces what the vector held before.
    EXPECT_EQ(knots.size(), 1u);
}

TEST_F(Visuals, ACameraKeepsItsWidthAndItsPointsAgreeWithItsProjection) {
    Camera& camera = Subject.Add<Camera>();
    Subject.SetPosition({0, 12, -2});
    Subject.SetRotation(Euler({60, 0, 0}));
    const Vec3 point{2, 1, 8};
    std::vector<float> fractions;
    for (const Vec2 size : {Vec2(540, 960), Vec2(1080, 2520)}) {
        Screen::Set(size, {Vec2(0), size});
        const Vec3 screen = camera.WorldToScreen(point);
        EXPECT_GT(screen.x, size.x / 2) << "+x is to the right";
        EXPECT_LT(distance(camera.ScreenToWorld(screen), point), 0.001f);
        const Vec4 clip = camera.ViewProjection(size.x / size.y) * Vec4(point, 1);
        // Dividing by w gives -1 to 1, which is mapped to pixels with no flip of y, so screen y
        // grows upwards.
        EXPECT_LT(distance((Vec2(clip) / clip.w + 1.f) * size / 2.f, Vec2(screen)), 0.01f);
        fractions.push_back(screen.x / size.x);
    }
    // The taller screen shows more height, while a point keeps its fraction of the width.
    EXPECT_FLOAT_EQ(fractions[0], fractions[1]);
}

} // namespace
} // namespace Kavren
