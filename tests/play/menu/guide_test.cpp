/*
 * Follows the guide that leads a new player through the menu by leaving a single control open to
 * taps. PrepareChain makes one chapter's guide due in the save and belongs before Boot. Follow
 * then taps whatever is offered until the guide's panel has gone, and the names it collected are
 * compared with the expected chain. The save's "Guide" entry for the chapter turns from 0 to 1
 * when the guide counts as done, which can be before its panel closes.
 */
#include "menu/inventory/inventory_manager.h"
#include "platform/scene/scene.h"
#include "platform/ui/control.h"
#include "play/menu/menu_play_test.h"

namespace Kavren {
namespace {

using Names = std::vector<std::string>;

class GuideTest : public MenuPlayTest {
protected:
    void PrepareChain(int chapter) {
        SkipTutorials();
        Save().SetInt("CurrentUnlockChapter", chapter);
        // Set back after SkipTutorials, so that this one guide is due while the others stay
        // skipped.
        Save().SetInt("Guide" + std::to_string(chapter), 0);
    }

    static bool IsGuiding() { return Scene::Find("GuidePanel(Clone)") != nullptr; }

    Names TappableControls() {
        Names names;
        for (const Element& element : Game().Elements()) {
            // An element can take taps without being a control, so both are asked for.
            if (element.Tappable && element.Target->Get<Control>())
                names.push_back(element.Target->Name());
        }
        return names;
    }

    /// Taps the one control on offer until the guide has gone, and returns what it tapped.
    Names Follow() {
        Names tapped;
        // Bounds a guide that does not end: it yields twenty names and a failed comparison instead
        // of an endless loop.
        while (tapped.size() < 20) {
            // Between two steps there may be nothing to tap for a while, so this waits for the
            // next offer or for the end.
            WaitFor([this] { return !IsGuiding() || !TappableControls().empty(); }, 2 * kSecond);
            if (!IsGuiding())
                break;
            const Names offered = TappableControls();
            EXPECT_EQ(offered.size(), 1u) << testing::PrintToString(offered);
            tapped.push_back(offered.front());
            Tap(offered.front());
        }
        return tapped;
    }
};

struct Chain {
    int Chapter;
    Names Steps;
};

/// Names the case, also for CTest.
void PrintTo(const Chain& chain, std::ostream* out) {
    *out << chain.Chapter;
}

class GuideChainTest : public GuideTest, public testing::WithParamInterface<Chain> {};

TEST_P(GuideChainTest, OffersOneControlAtATimeToItsEnd) {
    PrepareChain(GetParam().Chapter);
    Boot();
    EXPECT_EQ(Follow(), GetParam().Steps);
    EXPECT_EQ(Save().GetInt("Guide" + std::to_string(GetParam().Chapter)), 1);
}

INSTANTIATE_TEST_SUITE_P(Chapters, GuideChainTest,
                         testing::Values(Chain{2,
                                               {"Equipment", "FragmentButton", "FragmentSlotItem",
                                                "ComposeButton", "PutOnButton", "Technology"}},
                                         Chain{3, {"Mission", "GoButton"}},
                                         Chain{4, {"BoxBtn", "NormalOpenButton"}},
                                         Chain{5, {"EndlessTab", "Store"}}));

TEST_F(GuideTest, LeadsANewPlayerStraightIntoAFreeRun) {
    // Boots without PrepareChain, so the first guide runs. The stamina is still 20 afterwards,
    // though a run otherwise costs 5.
    Boot();
    EXPECT_EQ(Follow(), Names{"StartButton"});
    WaitForForm("GameOnForm");
    EXPECT_EQ(Save().GetInt("Vigor"), 20);
    EXPECT_EQ(Save().GetInt("Guide1"), 1);
}

TEST_F(GuideTest, EndsByItselfWhenThereIsNothingToCompose) {
    PrepareChain(2);
    Boot();
    // Emptied after booting, so the guide is already due when it finds nothing to compose.
    for (const auto& stack : InventoryManager::m_FragmentDataList)
        stack->Amount = 0;
    EXPECT_THAT(Follow(), testing::Not(testing::Contains("PutOnButton")));
    EXPECT_EQ(Save().GetInt("Guide2"), 1);
    Tap("Close");
    Tap("Battle");
    EXPECT_TRUE(IsTappable("StartButton"));
}

TEST_F(GuideTest, IsOverForGoodOnceTheFragmentsAreSpent) {
    PrepareChain(2);
    Boot();
    for (const char* control : {"Equipment", "FragmentButton", "FragmentSlotItem"})
        Tap(control);
    EXPECT_EQ(Save().GetInt("Guide2"), 0);
    Tap("ComposeButton");
    // The entry turns to 1 at composing, although the guide is still on the screen with a step to
    // go.
    EXPECT_EQ(Save().GetInt("Guide2"), 1);
    EXPECT_TRUE(IsGuiding());
}

TEST_F(GuideTest, WaitsForTheOfferToContinueAndGoesWithTheMenu) {
    SkipTutorials();
    // Breaks off a run under way, so that the next boot offers to continue it.
    Drive({"frames 60", "start chapter", "frames 120"});
    PrepareChain(3);
    Boot();
    Seconds(2);
    EXPECT_THAT(TappableControls(), testing::UnorderedElementsAre("QuitButton", "ContinueButton"));
    Tap("ContinueButton");
    WaitForForm("GameOnForm");
    EXPECT_FALSE(IsGuiding());
    // Going into the run did not count as following the guide, so it remains due.
    EXPECT_EQ(Save().GetInt("Guide3"), 0);
}

} // namespace
} // namespace Kavren
