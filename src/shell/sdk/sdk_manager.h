#pragma once

#include "platform/scene/component.h"
#include "platform/services/ad_network.h"

#include <functional>
#include <memory>
#include <queue>
#include <string>
#include <vector>

namespace Kavren {

class Template;

/// What a rewarded video pays for. Each has an attribution event of its own.
enum class RewardIndex {
    QuizOrVigor = 1,
    SkillRefresh = 2,
    RebornOrDouble = 4,
    StoreRefresh = 5,
    EndlessSkill = 6,
    NormalBox = 7,
};

/// The one front to rewarded video, attribution and analytics, and the home of the warning toast. It keeps a
/// row of ad slots loaded and shows the first that is filled. It lives in the boot scene.
class SdkManager final : public Component {
public:
    static inline SdkManager* m_Instance = nullptr;
    /// Set by the developers' test button: rewards are paid without a video.
    static inline bool IsGmMode = false;

    void Bind(Fields& fields) override;
    void Awake() override;
    void Update() override;

    /// `callback` is dropped if `owner` is gone when the reward is earned.
    void SetCurrentRewardCallBack(Object& owner, std::function<void()> callback, RewardIndex index);
    void ShowVideoAds();
    /// What every video button does: the button sound, then the two above.
    static void OfferVideo(Object& owner, RewardIndex index, std::function<void()> reward);

    /// Logs `content` behind the chapter being played.
    static void LogAppEvent(const std::string& content);
    static void CreateWarnText(const std::string& warining);

    /// The ad slots in slot order. Tests stage what the network has delivered through the ads' flags.
    const std::vector<std::unique_ptr<RewardedAd>>& Slots() const { return rewardedList; }

private:
    void LogOnlineTime();
    std::unique_ptr<RewardedAd> CreateAndLoadRewardedAd(const std::string& adUnitId);
    void LoadAllRewardAdsOnInit();
    void LoadNextRewardAds();
    bool CheckIfNeedFill() const;
    void PayReward();

    std::vector<std::string> AdUnitArr;
    std::vector<std::string> AdEventArr;
    std::string m_AppToken;
    const Template* m_warnningForm = nullptr;
    Node* m_Canvas = nullptr;

    std::vector<std::unique_ptr<RewardedAd>> rewardedList;
    float currentTime = 0;
    std::string CurrentEventUnit;
    std::function<void()> CurrentRewardCallBack;
    Handle<Object> m_RewardOwner;
    Handle<Node> m_Toast;
    std::queue<std::string> m_WaitingNotices;
};

} // namespace Kavren
