/*
 * Connects the stamina rules in MainManager to the menu. The header component regenerates and
 * counts down in Update, and opens the popup either from its add button or when an event reports
 * too little stamina. The popup hides itself and offers a video for more.
 */
#include "menu/stamina/vigor_ctrls.h"

#include "menu/inventory/inventory_manager.h"
#include "menu/main/click_sound.h"
#include "menu/stamina/main_manager.h"
#include "platform/scene/fields.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shell/events/menu_events.h"
#include "shell/profile/profile.h"
#include "shell/sdk/sdk_manager.h"
#include "shell/utility/timer_utility.h"

#include <fmt/core.h>

namespace Kavren {

namespace {
constexpr int kVideoVigor = 5;
constexpr int kTestButtonPresses = 5;
} // namespace

void VigorResumeCtrl::Bind(Fields& fields) {
    fields.Required("VigorPanel", VigorPanel);
    fields.Required("m_CdText", m_CdText);
    fields.Required("m_AddButton", m_AddButton);
    fields.Required("m_TestButton", m_TestButton);
}

void VigorResumeCtrl::Awake() {
    m_AddButton->AddListener([this] { VigorPanel->SetActive(true); });
    m_TestButton->AddListener([this] { OnClickInfiniteVigorBtn(); });
    GameEntry::Event().Subscribe<OnVigorNotEnoughEvent>(this,
                                                        [this](const auto&) { VigorPanel->SetActive(true); });
}

void VigorResumeCtrl::Update() {
    // Pays the points that are due as well as returning the countdown. It works from a saved
    // stamp, so frames in which the header does not run lose no stamina.
    const std::optional<std::int64_t> secondsLeft = MainManager::ResumeVigor();
    m_CdText->GetNode().SetActive(secondsLeft.has_value());
    if (secondsLeft)
        m_CdText->SetText(TimerUtility::ClockText(*secondsLeft));
}

void VigorResumeCtrl::OnClickInfiniteVigorBtn() {
    SdkManager::IsGmMode = true;
    // The mode above is set from the first press; the rest waits for the fifth. The count is not
    // reset, so later presses run it again.
    if (++ClickTimes < kTestButtonPresses)
        return;
    ProfileSaver::SaveInfiniteGlobalGameData();
    InventoryManager::AddFragmentAmountForTest();
    // "Restart to update the data."
    SdkManager::CreateWarnText("重启更新数据");
}

void VigorPanelCtrl::Bind(Fields& fields) {
    fields.Required("m_CloseButton", m_CloseButton);
    fields.Required("m_VideoButton", m_VideoButton);
}

void VigorPanelCtrl::Awake() {
    OnClickWithSound(*m_CloseButton, [this] { GetNode().SetActive(false); });
    m_VideoButton->AddListener([this] { OnClickWatchVideoForGetVigor(); });
}

void VigorPanelCtrl::OnClickWatchVideoForGetVigor() {
    SdkManager::OfferVideo(*this, RewardIndex::QuizOrVigor, [] {
        SdkManager::CreateWarnText(fmt::format("Get {} Vigors", kVideoVigor));
        // May pass the cap: 18 becomes 23, and regeneration then rests until the amount falls
        // below 20.
        MainManager::AddVigor(kVideoVigor);
        SdkManager::LogAppEvent("watchADvigor");
    });
}

} // namespace Kavren
