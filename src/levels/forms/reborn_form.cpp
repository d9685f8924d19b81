/*
 * Runs a countdown after the hero's fall and reports one of two outcomes over the event bus.
 * OnOpen wires the buttons, lifts the pause and starts the clock a moment later, and OnUpdate then
 * spends real time. A watched video leads to RebornCallBack, the give-up button or an empty clock
 * to ReportDeath, and either one closes the form.
 */
#include "levels/forms/reborn_form.h"

#include "levels/game/game_base.h"
#include "platform/scene/fields.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/assets/sound_extension.h"
#include "shell/events/battle_events.h"
#include "shell/sdk/sdk_manager.h"

namespace Kavren {
namespace {

/// The give-up button shows once so few seconds are left.
constexpr float kGiveUpFrom = 7;
constexpr int kTickSound = 10048;

} // namespace

void RebornForm::Bind(Fields& fields) {
    fields.Required("m_CountDownText", m_CountDownText);
    fields.Required("m_CountDownRing", m_CountDownRing);
    fields.Required("m_RebornButton", m_RebornButton);
    fields.Required("ReturnBtn", ReturnBtn);
}

void RebornForm::OnOpen(const FormData&) {
    m_RebornButton->AddListener(
        [this] { SdkManager::OfferVideo(*this, RewardIndex::RebornOrDouble, [this] { RebornCallBack(); }); });
    ReturnBtn->AddListener([this] {
        SoundExtension::PlaySound(SoundExtension::kButtonSound);
        ReportDeath();
    });
    // The battle goes on behind the offer.
    GameBase::ResumeGame(*this);
    Tween::Delay(*this, 0.2f, [this] { StartToCountDown = true; });
}

void RebornForm::OnUpdate(float, float realElapseSeconds) {
    // After a revival the clock must stand still: a form still fading could otherwise run out and
    // report a death as well.
    if (!StartToCountDown || m_Revived)
        return;
    CountTime -= realElapseSeconds;
    if (CountTime <= 0) {
        ReportDeath();
        return;
    }
    ReturnBtn->GetNode().SetActive(CountTime <= kGiveUpFrom);
    interval += realElapseSeconds;
    // The overshoot is dropped, not carried: 1.02 restarts from 0, so ticks are at least a second
    // apart.
    if (interval >= 1) {
        SoundExtension::PlaySound(kTickSound);
        interval = 0;
    }
    m_CountDownText->SetText(std::to_string(Truncate(CountTime)));
    // The ring takes the exact fraction, so 2.5 seconds left fill a quarter of it.
    m_CountDownRing->FillAmount = CountTime / kOfferSeconds;
}

void RebornForm::RebornCallBack() {
    SdkManager::LogAppEvent("watchADreborn");
    GameEntry::Event().Fire(PlayerReliveEvent{PlayerReliveEvent::Sender::RebornForm});
    m_Revived = true;
    // While it fades, a finger belongs to the joystick again, and must not give the run up.
    Group().Blocks = false;
    Close();
}

void RebornForm::ReportDeath() {
    GameEntry::Event().Fire(OnPlayerDeadEvent{OnPlayerDeadEvent::Sender::RebornForm});
    Close(true);
}

} // namespace Kavren
