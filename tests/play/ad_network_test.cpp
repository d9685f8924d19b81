/*
 * Tests rewarded ads at two levels. The first fixture drives a single ad directly and records its
 * callbacks in order. The second goes through the game's own slots, where an offer picks a slot,
 * the video is watched or closed early, and the reward and its attribution are checked. Both steer
 * the outcome with the failure switches of the shared ad network, which stay as set until changed.
 */
#include "platform/core/time.h"
#include "play/fixture/play_test.h"
#include "shell/sdk/sdk_manager.h"

namespace Kavren {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class AdNetworkTest : public PlayTest {
protected:
    AdNetworkTest() {
        SkipTutorials();
        Boot();
    }

    RewardedAd& LoadAd() {
        // Replaces the ad of an earlier call, while the recorded calls run on across ads.
        RewardedAd& ad = m_Ad.emplace(Framework::Get().Ads, "unit");
        const auto note = [this](const char* call) {
            return [=, this](RewardedAd&) { m_Calls.push_back(call); };
        };
        ad.OnLoaded = note("loaded");
        ad.OnFailedToLoad = note("failed to load");
        ad.OnOpening = note("opening");
        ad.OnFailedToShow = note("failed to show");
        ad.OnUserEarnedReward = note("earned");
        ad.OnClosed = note("closed");
        ad.Load();
        // Gives the load time to succeed or fail before the caller goes on.
        Seconds(1);
        return ad;
    }

    std::optional<RewardedAd> m_Ad;
    std::vector<std::string> m_Calls;
};

TEST_F(AdNetworkTest, TheGameStandsStillUnderTheCardWhichPaysAfterThreeSecondsAndOnlyOnce) {
    LoadAd().Show();
    // Game frames must not advance under the card although the test's time does. With 0.1 seconds
    // left the countdown still reads 1, so it rounds up.
    const std::int64_t frame = Time::Frame();
    Seconds(2.9);
    EXPECT_EQ(Time::Frame(), frame);
    EXPECT_EQ(TextOf("Countdown/Seconds"), "1");
    EXPECT_FALSE(IsTappable("StartButton"));

    Seconds(0.2);
    EXPECT_TRUE(IsTappable("StartButton"));
    // The ad is used up, so showing it again fails and earns nothing.
    m_Ad->Show();
    EXPECT_THAT(m_Calls, ElementsAre("loaded", "opening", "earned", "closed", "failed to show"));
}

TEST_F(AdNetworkTest, ClosingEarlyAndFailuresPayNothing) {
    LoadAd().Show();
    CloseAdEarly();
    Framework::Get().Ads.FailToShow = true;
    LoadAd().Show();
    Framework::Get().Ads.FailToLoad = true;
    EXPECT_FALSE(LoadAd().IsLoaded());
    // Longer than the three seconds of the countdown, so that a late reward would appear in the
    // list.
    Seconds(4);
    EXPECT_THAT(m_Calls,
                ElementsAre("loaded", "opening", "closed", "loaded", "failed to show", "failed to load"));
}

/// The game's front to the network: its slots, the toast when none has an ad, and what each reward reports.
class VideoFrontTest : public PlayTest {
protected:
    /// Boots with every slot's first load failing, or with all seven filled.
    void BootWithAds(bool filled) {
        SkipTutorials();
        Launch();
        // Set between launch and menu, because the slots make their first load on the way there.
        // It is cleared after a second so that later loads succeed.
        Framework::Get().Ads.FailToLoad = !filled;
        Game().WaitForMenu();
        Seconds(1);
        Framework::Get().Ads.FailToLoad = false;
    }
    static const std::vector<std::unique_ptr<RewardedAd>>& Slots() { return SdkManager::m_Instance->Slots(); }

    /// Asks for a video, as a button does; the reward counts into `m_Paid`.
    void Offer(RewardIndex index = RewardIndex::QuizOrVigor) {
        // Drops earlier entries, so that the attributions belong to this offer alone.
        ClearLog();
        SdkManager::OfferVideo(m_Owner, index, [this] {
            ++m_Paid;
            // Read inside the reward itself, which is the one moment that tells whether the report
            // came before the payment.
            m_AttributedBeforePaid = !Attributions().empty();
        });
        Frames(1);
    }
    bool IsShowing() { return Framework::Get().Ads.IsShowing(); }

    Object m_Owner;
    int m_Paid = 0;
    bool m_AttributedBeforePaid = false;
};

TEST_F(VideoFrontTest, AWatchedVideoPaysAndThenReportsTheEventOfItsRewardIndex) {
    BootWithAds(true);
    for (int index = 0; index < 8; ++index) {
        SCOPED_TRACE(index);
        m_Paid = 0;
        Offer(static_cast<RewardIndex>(index));
        CloseAdEarly();
        EXPECT_EQ(m_Paid, 0);
        EXPECT_THAT(Attributions(), IsEmpty());

        // Leaves time for the slot used by the closed video to be renewed.
        Seconds(1);
        Offer(static_cast<RewardIndex>(index));
        WatchAd();
        EXPECT_EQ(m_Paid, 1);
        EXPECT_FALSE(m_AttributedBeforePaid);
        EXPECT_THAT(Attributions(), ElementsAre("attribution token" + std::to_string(index)));
    }
}

TEST_F(VideoFrontTest, WithoutAFilledSlotThereIsOnlyAToastUntilTheMinutesCheckRefillsThem) {
    BootWithAds(false);
    Offer();
    EXPECT_FALSE(IsShowing());
    EXPECT_THAT(Logged(LogKind::Toast), ElementsAre("No Ads Sources"));
    EXPECT_THAT(Attributions(), IsEmpty());

    // With the second spent in BootWithAds this is 56 seconds after the menu. Ten more pass the
    // minute.
    Seconds(55);
    EXPECT_FALSE(Slots().front()->Filled) << "nothing asks again before the minute is up";
    Seconds(10);
    for (const auto& slot : Slots())
        EXPECT_TRUE(slot->Filled);
    Offer();
    WatchAd();
    EXPECT_EQ(m_Paid, 1);
}

TEST_F(VideoFrontTest, OnlyTheFirstFilledSlotIsTried) {
    BootWithAds(false);
    RewardedAd& fifth = *Slots()[4];
    fifth.Load();
    Seconds(0.5);
    ASSERT_TRUE(fifth.Filled && fifth.IsLoaded());
    // An ad that the network has announced but not yet delivered.
    Slots()[1]->Filled = true;
    // The second slot is the first one marked as filled, and it cannot show. The offer ends in a
    // toast and does not go on to the fifth.
    Offer();
    EXPECT_FALSE(IsShowing());
    EXPECT_THAT(Logged(LogKind::Toast), ElementsAre("No Ads Sources"));

    Slots()[1]->Filled = false;
    Offer();
    // Must be read before the video ends, since closing replaces the played slot and would leave
    // this reference dangling.
    EXPECT_TRUE(fifth.Played);
    WatchAd();
    EXPECT_EQ(m_Paid, 1);
}

TEST_F(VideoFrontTest, AClosedVideoRenewsOnlyThePlayedSlotAndTheEmptyOnes) {
    BootWithAds(true);
    Slots()[3]->Filled = false;
    // A handle turns false once its ad is destroyed, which tells a replaced slot from a kept one.
    std::vector<Handle<RewardedAd>> before;
    for (const auto& slot : Slots())
        before.emplace_back(slot.get());
    Offer();
    CloseAdEarly();
    std::vector<bool> kept;
    for (const Handle<RewardedAd>& slot : before)
        kept.push_back(static_cast<bool>(slot));
    // The first slot was played and the fourth was marked empty, so these two are new.
    EXPECT_THAT(kept, ElementsAre(false, true, true, false, true, true, true));
}

} // namespace
} // namespace Kavren
