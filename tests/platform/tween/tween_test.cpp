/*
 * Tweens are run for exact numbers of frames, 60 to the second, and the tests compare when
 * callbacks fire and where nodes are. RunFrames drives them through Tween::UpdateAll, after the
 * nodes' own updates. A tween belongs to a node and ends without callbacks when that node goes.
 */
#include "platform/scene/scene_fixture.h"

namespace Kavren {
namespace {

class TweenTest : public SceneFixture {
protected:
    Node& m_Node = Node::Create("node");
};

TEST_F(TweenTest, DurationsAreWholeFramesDespiteRounding) {
    int frame = 0;
    std::vector<int> frames;
    const auto note = [&] { frames.push_back(frame); };
    Tween::Delay(m_Node, 0, note);
    Tween::Delay(m_Node, 0.11f, note);
    Tween::Delay(m_Node, 0.5f, note);
    Tween::Scale(m_Node, kZero, 0.3f).SetDelay(0.6f).OnStart(note).OnComplete(note);
    Sequence steps(m_Node);
    for (int i = 0; i < 30; ++i)
        steps.Wait(0.1f);
    steps.Call(note).Call([&] { frames.push_back(-1); });

    for (frame = 1; frame <= 200; ++frame)
        RunFrames(1);
    // Zero seconds still takes one frame, and 0.11 seconds is 6.6 frames, rounded up to 7. The
    // scale starts at 36 and ends 18 frames later. Thirty waits of 0.1 make exactly 180, so their
    // rounding errors do not add up to an extra frame.
    EXPECT_THAT(frames, testing::ElementsAre(1, 7, 30, 36, 54, 180, -1));
    EXPECT_EQ(Tween::Count(), 0);
}

TEST_F(TweenTest, AMoveStartsFromWhereTheNodeIsAfterTheDelayAndCanBePaused) {
    Tween::Move(m_Node, {10, 0, 0}, 1).SetDelay(0.5f).OnGameTime();
    RunFrames(29);
    m_Node.SetPosition({2, 0, 0});
    RunFrames(31);
    // The delay takes 30 frames and the move is then halfway in time. Easing puts it at three
    // quarters of the way from 2 to 10, which is 8.
    EXPECT_THAT(m_Node.Position(), IsAt(Vec3(8, 0, 0)));

    Time::SetScale(0);
    Tween::MoveY(m_Node, 3, 0.5f);
    RunFrames(60);
    // MoveY is not on game time, so it runs at scale 0 while the first move waits.
    EXPECT_THAT(m_Node.Position(), IsAt(Vec3(8, 3, 0)));
    Time::SetScale(1);
    RunFrames(30);
    // The resumed move writes all three axes, which takes y back to 0.
    EXPECT_EQ(m_Node.Position(), Vec3(10, 0, 0));
}

TEST_F(TweenTest, EndsSilentlyWithItsOwnerOrWhenKilledEvenFromACallback) {
    const auto never = [] { ADD_FAILURE(); };
    Node& pooled = Node::Create("pooled");
    Tween::Delay(pooled, 0, never);
    // Ends the tween although the node itself still exists.
    pooled.ExpireHandles();

    Tween victim;
    bool followed = false;
    Tween::Delay(m_Scene, 0, [&] {
        victim.Kill();
        Tween::Delay(m_Scene, 0, [&] { followed = true; });
    });
    // Created after the delay that kills it, so the kill arrives in the same frame, just before
    // its turn.
    victim = Tween::Delay(m_Scene, 0, never);
    Tween::Run(m_Node, 0, [&](float) {
        m_Node.Destroy();
        Tween::Delay(m_Node, 0, never);
    }).OnComplete(never);

    RunFrames(1);
    EXPECT_FALSE(followed);
    // Only the follow-up is left. A tween made inside a callback waits for the next frame.
    EXPECT_EQ(Tween::Count(), 1);
    RunFrames(1);
    EXPECT_TRUE(followed);
    EXPECT_FALSE(victim.SetDelay(1).IsRunning());
}

TEST_F(TweenTest, JumpsPeakAtTheirHeightAndShakesLeaveNoTilt) {
    m_Node.LookAlong(kRight);
    Tween::Jump(m_Node, {8, 0, 0}, 3, 2, 1);
    Tween::ShakeRotation(m_Node, 0.1f, 5);
    // Overlaps the first shake. Taking the tilt of that moment as its rest pose would leave the
    // node tilted at the end.
    Tween::ShakeRotation(m_Node, 0.1f, 5).SetDelay(0.05f);
    RunFrames(2);
    EXPECT_GT(AngleBetween(m_Node.Forward(), kRight), 3);
    RunFrames(13);
    // Frame 15 is a quarter of the way and the middle of the first of two jumps, so x is 2 and y
    // is at the full height of 3.
    EXPECT_THAT(m_Node.Position(), IsAt(Vec3(2, 3, 0)));
    EXPECT_THAT(m_Node.Forward(), IsAt(kRight));
    RunFrames(45);
    EXPECT_EQ(m_Node.Position(), Vec3(8, 0, 0));
}

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump) {
    // OutBounce has to stay the last enumerator, or curves after it go unchecked.
    for (int curve = 0; curve <= static_cast<int>(Ease::OutBounce); ++curve) {
        float last = 0;
        for (int i = 1; i <= 1000; ++i) {
            const float value = Eased(static_cast<Ease>(curve), i / 1000.f);
            ASSERT_NEAR(value, last, 0.02f) << "curve " << curve << " at " << i;
            last = value;
        }
    }
}

} // namespace
} // namespace Kavren
