/*
 * Draws one mission and passes the player's clicks on. InitUI sets the texts that stay fixed;
 * Update then asks MissionManager for the state and switches the controls to match, so a click
 * changes nothing on the row directly. InitUI must run before the first Update, which dereferences
 * the mission stored there.
 */
#include "menu/missions/mission_ui_item.h"

#include "menu/main/click_sound.h"
#include "platform/scene/fields.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/forms/texts.h"
#include "shell/game_entry.h"
#include "shell/sdk/sdk_manager.h"
#include "shell/utility/gold_utility.h"
#include "shell/utility/timer_utility.h"

#include <fmt/core.h>

namespace Kavren {

void MissionUIItem::Bind(Fields& fields) {
    fields.Required("m_Icon", m_Icon);
    fields.Required("m_Icons", m_Icons);
    // InitUI takes the icon index modulo this size, so an empty list would mean a division by
    // zero.
    if (m_Icons.empty())
        fields.Fail("m_Icons must hold a sprite");
    fields.Required("m_MissionTitle", m_MissionTitle);
    fields.Required("m_MissionContent", m_MissionContent);
    fields.Required("m_MissionConditionText", m_MissionConditionText);
    fields.Required("m_TeachPointAmount", m_TeachPointAmount);
    fields.Required("m_GoldAmount", m_GoldAmount);
    fields.Required("m_StartButton", m_StartButton);
    fields.Required("m_ReceiveButton", m_ReceiveButton);
    fields.Required("CoolBar", CoolBar);
    fields.Required("CoolSlider", CoolSlider);
    fields.Required("text_timeSpeed", text_timeSpeed);
    fields.Required("ColdBar", ColdBar);
    fields.Required("m_ColdText", m_ColdText);
}

void MissionUIItem::InitUI(const DRMission& row) {
    m_Mission = &row;
    GetNode().SetName(Translate(row.Title));
    // Ids count from 1: with 3 icons, missions 1 to 3 use icons 0 to 2 and mission 4 uses icon 0
    // again.
    m_Icon->Picture = m_Icons[static_cast<std::size_t>(row.Id - 1) % m_Icons.size()];
    m_MissionTitle->SetText(GetNode().Name());
    m_MissionContent->SetText(Translate(row.Desc));
    m_MissionConditionText->SetText(fmt::format("{}: {:g}s", Translate("Mission.WaitTime"), row.WaitTime));
    m_TeachPointAmount->SetText("x" + GoldUtility::SwitchGoldUnit(row.TeachPointReward));
    m_GoldAmount->SetText("x" + GoldUtility::SwitchGoldUnit(row.GoldReward));
    OnClickWithSound(*m_StartButton, [this] { OnClickStartButton(); });
    OnClickWithSound(*m_ReceiveButton, [this] { OnClickReceiveButton(); });
}

void MissionUIItem::Update() {
    const MissionManager::Status status = MissionManager::StatusOf(*m_Mission);
    // Fires once, on the frame that sees the wait end. A mission already done when the row appears
    // goes from Idle to Done and raises nothing here.
    if (m_Shown == MissionState::Running && status.State == MissionState::Done)
        GameEntry::Event().Fire(MissionCanBeRecievedEvent{m_Mission->Id});
    m_Shown = status.State;

    m_StartButton->GetNode().SetActive(m_Shown == MissionState::Idle);
    m_ReceiveButton->GetNode().SetActive(m_Shown == MissionState::Done);
    CoolBar->SetActive(m_Shown == MissionState::Running);
    ColdBar->SetActive(m_Shown == MissionState::Cooling);
    if (m_Shown == MissionState::Running) {
        // The bar empties as time passes: 45 seconds left of 60 give 0.75.
        CoolSlider->FillAmount = static_cast<float>(status.SecondsLeft) / m_Mission->WaitTime;
        text_timeSpeed->SetText(TimerUtility::ClockText(status.SecondsLeft));
    } else if (m_Shown == MissionState::Cooling) {
        m_ColdText->SetText(TimerUtility::ClockText(status.SecondsLeft));
    }
}

void MissionUIItem::OnClickStartButton() {
    MissionManager::Start(*m_Mission);
}

void MissionUIItem::OnClickReceiveButton() {
    // The button stays up for one frame after a claim has been paid.
    if (MissionManager::StatusOf(*m_Mission).State != MissionState::Done)
        return;
    // MissionManager pays on this event and clears the start stamp, after which the check above
    // turns further clicks away.
    GameEntry::Event().Fire(
        MissionCompleteEvent{m_Mission->TeachPointReward, m_Mission->GoldReward, m_Mission->Id});
    SdkManager::LogAppEvent("taskReward");
}

} // namespace Kavren
