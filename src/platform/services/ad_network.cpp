/*
 * Carries a rewarded ad from loading to closing, one frame at a time. `Load` queues a request that
 * `UpdateLoads` counts down, `Show` puts up the card, and `UpdateCard` moves it and reports how it
 * ended. State is changed before the callbacks run, so they find the network ready for another
 * call.
 */
#include "platform/services/ad_network.h"

#include "platform/scene/node.h"
#include "platform/scene/template.h"
#include "platform/services/ad_card.h"

#include <utility>

namespace Kavren {

namespace {

constexpr float kLoadSeconds = 0.25f;

/// Calls a copy, since the callback may destroy the ad that holds it.
void Notify(const Handle<RewardedAd>& ad, RewardedAd::Callback RewardedAd::*which) {
    if (!ad)
        return;
    if (const RewardedAd::Callback callback = (*ad).*which)
        callback(*ad);
}

} // namespace

void RewardedAd::Load() {
    m_Network.m_Loading.push_back({this, kLoadSeconds});
}

void RewardedAd::Show() {
    m_Network.Show(*this);
}

void AdNetwork::Initialize(Node& canvas, std::function<void()> done) {
    m_Canvas = &canvas;
    m_Initialized = std::move(done);
}

void AdNetwork::Show(RewardedAd& ad) {
    // A refused show leaves `m_Loaded` as it was, so a loaded ad can be tried again.
    if (FailToShow || !ad.m_Loaded || !m_Canvas || IsShowing()) {
        Notify(&ad, &RewardedAd::OnFailedToShow);
        return;
    }
    ad.m_Loaded = false;
    ad.Played = true;
    m_Showing = &ad;
    const Template& card = Template::Load("Assets/GameMain/Prefabs/AdCard.json");
    m_Card = &card.Instantiate(m_Canvas.Get()).Require<AdCard>();
    Notify(m_Showing, &RewardedAd::OnOpening);
}

void AdNetwork::Update(float realSeconds) {
    if (m_Initialized)
        std::exchange(m_Initialized, {})();
    UpdateLoads(realSeconds);
    if (m_Card)
        UpdateCard(realSeconds);
}

void AdNetwork::UpdateLoads(float realSeconds) {
    // Taking the list out first lets a callback queue another load during the loop; requests not
    // yet due are put back.
    for (Loading& load : std::exchange(m_Loading, {})) {
        load.SecondsLeft -= realSeconds;
        if (load.SecondsLeft > 0) {
            m_Loading.push_back(load);
        } else if (load.Ad) {
            load.Ad->m_Loaded = !FailToLoad;
            Notify(load.Ad, FailToLoad ? &RewardedAd::OnFailedToLoad : &RewardedAd::OnLoaded);
        }
    }
}

void AdNetwork::UpdateCard(float realSeconds) {
    m_Card->Advance(realSeconds);
    const bool watched = m_Card->IsWatched();
    if (!watched && !m_Card->IsDismissed())
        return;
    // Card and ad are let go before the callbacks, so `OnClosed` may already show the next ad.
    std::exchange(m_Card, nullptr)->GetNode().Destroy();
    const Handle<RewardedAd> ad = std::exchange(m_Showing, nullptr);
    if (watched)
        Notify(ad, &RewardedAd::OnUserEarnedReward);
    // The handle is tested again, so an ad destroyed by its reward callback is skipped here.
    Notify(ad, &RewardedAd::OnClosed);
}

} // namespace Kavren
