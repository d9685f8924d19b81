/*
 * Checks that the boss's bar and icon keep clear of every visible piece of the battle screen, for
 * both kinds of run and two window shapes. Each case boots the game at its window size, spawns a
 * boss, and compares screen areas.
 */
#include "levels/forms/game_on_form.h"
#include "platform/scene/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/placement.h"
#include "play/fixture/play_test.h"

namespace Kavren {
namespace {

struct Shape {
    const char* Name;
    RunKind Run;
    Vec2 Window;
};

// GoogleTest finds this by argument lookup in the namespace of Shape, and prints the name instead
// of raw bytes.
void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.Name;
}

class BossBarTest : public PlayTest, public testing::WithParamInterface<Shape> {};

bool Overlap(const Rect& a, const Rect& b) {
    return !IsEmpty(Intersection(a, b));
}

Rect Grown(const Rect& area, float margin) {
    return {area.Min - Vec2(margin), area.Max + Vec2(margin)};
}

TEST_P(BossBarTest, HangsInARowOfItsOwnBelowTheHudsPills) {
    // Has to be set before Boot(), which starts the game with these options.
    Options.WindowSize = GetParam().Window;
    SkipTutorials();
    Save().SetInt("CurrentUnlockChapter", 5);
    Boot();
    Game().Start(GetParam().Run);
    Spawn(33, 0, 8);
    Frames(2);

    Node& bar = Scene::Require("Boss(Clone)").Require("Bar");
    // Converts 16 reference units to pixels, so the required gap scales with the window.
    const float margin = 16 * Screen::PixelsPerReference();
    const std::vector<Rect> boss = {Grown(Game().AreaOf(bar), margin),
                                    Grown(Game().AreaOf(bar.Require("Icon")), margin)};
    Node& hud = Form<GameOnForm>().GetNode().Require("SafeArea");
    std::vector<std::string> shown;
    for (int i = 0; i < hud.ChildCount(); ++i) {
        Node& piece = hud.Child(i);
        const Rect area = Game().AreaOf(piece);
        // Pieces without an area cannot collide, and leaving them out keeps `shown` to what is
        // visible.
        if (IsEmpty(area))
            continue;
        shown.push_back(piece.Name());
        for (const Rect& part : boss)
            EXPECT_FALSE(Overlap(part, area)) << piece.Name();
    }
    const std::vector<std::string> pills = {"Room", "Best", "Monsters"};
    EXPECT_THAT(shown, testing::IsSupersetOf(pills));
    // The comparison turns into 1 or 0: one level panel in a chapter, none in endless mode.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "LevelPanel"), GetParam().Run == RunKind::Chapter);
}

INSTANTIATE_TEST_SUITE_P(, BossBarTest,
                         testing::Values(Shape{"ChapterAt9By16", RunKind::Chapter, {540, 960}},
                                         Shape{"ChapterAt9By21", RunKind::Chapter, {540, 1260}},
                                         Shape{"EndlessAt9By16", RunKind::Endless, {540, 960}},
                                         Shape{"EndlessAt9By21", RunKind::Endless, {540, 1260}}),
                         [](const auto& each) { return each.param.Name; });

} // namespace
} // namespace Kavren
