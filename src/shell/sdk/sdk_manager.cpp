/*
 * Offers rewarded videos, shows short notices and reports app events. OfferVideo stores the
 * reward, its owner and its event token, then shows an ad, and the ad's own callback later pays
 * whatever is stored at that moment. Each ad unit has one slot in the list, refilled when a video
 * closes or by the periodic check in Update. The static functions reach their state through the
 * instance that Awake sets, so they need Awake to have run.
 */
#include "shell/sdk/sdk_manager.h"

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/scene/fields.h"
#include "platform/scene/template.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"
#include "shell/assets/sound_extension.h"
#include "shell/profile/profile.h"

#include <fmt/core.h>

#include <algorithm>

namespace Kavren {

namespace {
constexpr float loopTime = 60;
constexpr float kOnlineTimePeriod = 10;
constexpr std::size_t kRewardKinds = 8;
constexpr const char* kNoAds = "No Ads Sources";
} // namespace

void SdkManager::Bind(Fields& fields) {
    fields.Required("AdUnitArr", AdUnitArr);
    fields.Required("AdEventArr", AdEventArr);
    // SetCurrentRewardCallBack indexes this array without a check of its own, so a wrong length
    // has to stop here.
    if (AdEventArr.size() != kRewardKinds)
        fields.Get("AdEventArr").Fail("needs a token for each of the eight reward indices");
    fields.Required("m_AppToken", m_AppToken);
    fields.Required("m_warnningForm", m_warnningForm);
    fields.Required("m_Canvas", m_Canvas);
}

void SdkManager::Awake() {
    // Set before the services start, because the ad callbacks can show a toast, which goes through
    // this pointer.
    m_Instance = this;
    Framework& services = Framework::Get();
    services.Ads.Initialize(*m_Canvas, [this] { LoadAllRewardAdsOnInit(); });
    services.Attribution.Start(m_AppToken);
    services.Analytics.ActivateApp();
    LogOnlineTime();
}

void SdkManager::Update() {
    // One toast at a time, so the save's notices wait their turn.
    for (std::string& notice : GameEntry::Setting().TakeNotices())
        m_WaitingNotices.push(std::move(notice));
    if (!m_Toast && !m_WaitingNotices.empty()) {
        CreateWarnText(m_WaitingNotices.front());
        m_WaitingNotices.pop();
    }

    // Frame times add up to a minute between checks, and the frames in between return here.
    if (currentTime < loopTime) {
        currentTime += Time::Delta();
        return;
    }
    // Reloads only when no slot is filled or played, which gives failed loads another try about
    // once a minute.
    if (!CheckIfNeedFill())
        LoadNextRewardAds();
    currentTime = 0;
}

void SdkManager::SetCurrentRewardCallBack(Object& owner, std::function<void()> callback, RewardIndex index) {
    m_RewardOwner = &owner;
    CurrentRewardCallBack = std::move(callback);
    CurrentEventUnit = AdEventArr[static_cast<std::size_t>(index)];
}

void SdkManager::ShowVideoAds() {
    // Pays at once, without showing an ad or tracking the event.
    if (IsGmMode) {
        PayReward();
        return;
    }
    const auto filled =
        std::find_if(rewardedList.begin(), rewardedList.end(), [](const auto& ad) { return ad->Filled; });
    // The end test comes first because the search finds nothing when no slot is filled.
    if (filled != rewardedList.end() && (*filled)->IsLoaded())
        (*filled)->Show();
    else
        CreateWarnText(kNoAds);
}

void SdkManager::OfferVideo(Object& owner, RewardIndex index, std::function<void()> reward) {
    SoundExtension::PlaySound(SoundExtension::kButtonSound);
    // The reward must be stored before the video is shown, since in GM mode ShowVideoAds pays it
    // immediately.
    m_Instance->SetCurrentRewardCallBack(owner, std::move(reward), index);
    m_Instance->ShowVideoAds();
}

void SdkManager::LogAppEvent(const std::string& content) {
    // Chapter and content are joined without a space: chapter 3 with "loadResourceFinish" gives
    // "Big Stage :3loadResourceFinish".
    Framework::Get().Analytics.LogAppEvent(
        fmt::format("Big Stage :{}{}", ProfileReader::PlayingChapter(), content));
}

void SdkManager::CreateWarnText(const std::string& warining) {
    Log::Write(LogKind::Toast, warining);
    // A new notice replaces the last, which it would only make unreadable.
    if (m_Instance->m_Toast)
        m_Instance->m_Toast->Destroy();
    Node& toast = m_Instance->m_warnningForm->Instantiate(m_Instance->m_Canvas);
    // Remembered so that Update holds back the save's next notice while this one is up.
    m_Instance->m_Toast = &toast;
    Text& text = *toast.GetInChildren<Text>();
    text.FontSize = 60;
    text.SetText(warining);
    toast.SetLocalPosition(kZero);
    Tween::LocalMove(toast, {0, 50, 0}, 1).OnComplete([&toast] { toast.Destroy(); });
}

void SdkManager::LogOnlineTime() {
    Framework::Get().Analytics.LogAppEvent("onlineTime");
    // Each call schedules the next one ten seconds on, so the single call in Awake keeps the event
    // repeating.
    Tween::Delay(*this, kOnlineTimePeriod, [this] { LogOnlineTime(); }).OnGameTime();
}

std::unique_ptr<RewardedAd> SdkManager::CreateAndLoadRewardedAd(const std::string& adUnitId) {
    auto ad = std::make_unique<RewardedAd>(Framework::Get().Ads, adUnitId);
    // The callbacks are all attached before Load, so an early result is not missed.
    ad->OnLoaded = [](RewardedAd& sender) { sender.Filled = true; };
    ad->OnFailedToLoad = [](RewardedAd& sender) { sender.Filled = false; };
    ad->OnFailedToShow = [](RewardedAd&) { CreateWarnText(kNoAds); };
    ad->OnClosed = [this](RewardedAd&) { LoadNextRewardAds(); };
    ad->OnUserEarnedReward = [this](RewardedAd&) {
        PayReward();
        Framework::Get().Attribution.TrackEvent(CurrentEventUnit);
    };
    ad->Load();
    return ad;
}

void SdkManager::LoadAllRewardAdsOnInit() {
    // Cleared first, so a repeated initialization does not leave two slots per unit.
    rewardedList.clear();
    for (const std::string& unit : AdUnitArr)
        rewardedList.push_back(CreateAndLoadRewardedAd(unit));
    Log::Debug("-----------------------LoadAllRewardAdsOnInit");
}

void SdkManager::LoadNextRewardAds() {
    for (std::unique_ptr<RewardedAd>& ad : rewardedList)
        if (ad->Played || !ad->Filled)
            ad = CreateAndLoadRewardedAd(ad->UnitId());
}

bool SdkManager::CheckIfNeedFill() const {
    // True as soon as one slot is filled or played, and false for an empty list.
    return std::any_of(rewardedList.begin(), rewardedList.end(),
                       [](const auto& ad) { return ad->Played || ad->Filled; });
}

// The condition tests the owner, not the callback, so nothing is paid once the owner's handle is
// empty.
void SdkManager::PayReward() {
    // A copy, because a reward may ask for the next video.
    if (const std::function<void()> reward = CurrentRewardCallBack; m_RewardOwner)
        reward();
}

} // namespace Kavren
