/*
 * Checks how many game frames fall due at each refresh of the display, and where the picture sits
 * in windows of different shapes.
 */
#include "platform/core/random.h"
#include "platform/host/engine.h"
#include "platform/host/pacer.h"

#include <gtest/gtest.h>

namespace Kavren {
namespace {

TEST(Pacer, GivesSixtyFramesASecondAtEveryDisplayRate) {
    for (const int hertz : {24, 30, 50, 60, 75, 120, 144, 240}) {
        Pacer pacer;
        int frames = 0;
        // A hundred seconds make 6000 frames, and the very first refresh adds one.
        for (int refresh = 0; refresh <= 100 * hertz; ++refresh)
            frames += pacer.FramesDue(1234.5 + static_cast<double>(refresh) / hertz);
        EXPECT_NEAR(frames, 6001, 1) << hertz << " Hz";
    }
}

TEST(Pacer, AJitterySixtyHertzDisplayGetsOneFrameAtEachRefresh) {
    Pacer pacer;
    Random jitter(1);
    for (int refresh = 0; refresh < 600; ++refresh)
        ASSERT_EQ(pacer.FramesDue(refresh / 60.0 + jitter.Range(-0.002f, 0.002f)), 1) << refresh;
}

TEST(Pacer, AStallIsNotMadeUpFor) {
    Pacer pacer;
    pacer.FramesDue(0);
    // Ten seconds would be 600 frames. All above the limit are dropped, so the next refresh is
    // back to one.
    EXPECT_EQ(pacer.FramesDue(10), Pacer::kMaxFramesAtOnce);
    EXPECT_EQ(pacer.FramesDue(10 + 1 / 60.0), 1);
}

TEST(Viewport, FillsPhoneShapesAndIsCentredInOthers) {
    // A window that is too wide gets 9:16 (960 high gives 540 wide, with (1920 - 540) / 2 = 690 at
    // the side), and one that is too tall gets 3:7.
    const struct {
        Vec2 Window, Corner, Size;
    } cases[] = {{{540, 960}, {0, 0}, {540, 960}},
                 {{900, 2100}, {0, 0}, {900, 2100}},
                 {{1920, 960}, {690, 0}, {540, 960}},
                 {{450, 1250}, {0, 100}, {450, 1050}}};
    for (const auto& test : cases) {
        EXPECT_EQ(FitViewport(test.Window).Min, test.Corner);
        EXPECT_EQ(FitViewport(test.Window).Size(), test.Size);
    }
}

} // namespace
} // namespace Kavren
