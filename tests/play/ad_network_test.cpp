#include "platform/core/time.h"
#include "play/fixture/play_test.h"

namespace Kavren {
namespace {

using testing::ElementsAre;

class AdNetworkTest : public PlayTest {
protected:
    AdNetworkTest() {
        SkipTutorials();
        Boot();
    }

    RewardedAd& LoadAd() {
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
        Seconds(1);
        return ad;
    }

    std::optional<RewardedAd> m_Ad;
    std::vector<std::string> m_Calls;
};

TEST_F(AdNetworkTest, TheGameStandsStillUnderTheCardWhichPaysAfterThreeSecondsAndOnlyOnce) {
    LoadAd().Show();
    const std::int64_t frame = Time::Frame();
    Seconds(2.9);
    EXPECT_EQ(Time::Frame(), frame);
    EXPECT_EQ(TextOf("Countdown/Seconds"), "1");
    EXPECT_FALSE(IsTappable("StartButton"));

    Seconds(0.2);
    EXPECT_TRUE(IsTappable("StartButton"));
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
    Seconds(4);
    EXPECT_THAT(m_Calls,
                ElementsAre("loaded", "opening", "closed", "loaded", "failed to show", "failed to load"));
}

} // namespace
} // namespace Kavren
