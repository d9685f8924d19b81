#pragma once

#include "platform/core/handle.h"

#include <functional>
#include <string>
#include <vector>

namespace Kavren {

class AdCard;
class AdNetwork;
class Node;

/// One rewarded video: it loads after a moment and can be shown once. It may be destroyed at any time, also
/// from one of its own callbacks.
class RewardedAd : public Object {
public:
    using Callback = std::function<void(RewardedAd&)>;

    RewardedAd(AdNetwork& network, std::string unitId) : m_Network(network), m_UnitId(std::move(unitId)) {}

    const std::string& UnitId() const { return m_UnitId; }
    void Load();
    bool IsLoaded() const { return m_Loaded; }
    void Show();

    Callback OnLoaded;
    Callback OnFailedToLoad;
    Callback OnOpening;
    Callback OnFailedToShow;
    /// Comes before `OnClosed`, and only when the video was watched to its end.
    Callback OnUserEarnedReward;
    Callback OnClosed;

    /// The game's own notes on this ad; `Show` sets `Played`.
    bool Filled = false;
    bool Played = false;

private:
    friend class AdNetwork;

    AdNetwork& m_Network;
    std::string m_UnitId;
    bool m_Loaded = false;
};

/// The local stand-in for an ad network. Its one video is a card of our own, under which the game's frames
/// stand still.
class AdNetwork {
public:
    /// Cards are shown under `canvas`. `done` is called in the next frame.
    void Initialize(Node& canvas, std::function<void()> done);
    bool IsShowing() const { return static_cast<bool>(m_Card); }

    /// For the frame loop, also while the game stands still.
    void Update(float realSeconds);

    /// What a real network does now and then, for tests.
    bool FailToLoad = false;
    bool FailToShow = false;

private:
    friend class RewardedAd;

    struct Loading {
        Handle<RewardedAd> Ad;
        float SecondsLeft;
    };

    void Show(RewardedAd& ad);
    void UpdateLoads(float realSeconds);
    void UpdateCard(float realSeconds);

    Handle<Node> m_Canvas;
    std::function<void()> m_Initialized;
    std::vector<Loading> m_Loading;
    Handle<AdCard> m_Card;
    Handle<RewardedAd> m_Showing;
};

} // namespace Kavren
