/*
 * Runs the panel of the two boxes, from the cool-down display to the reward cards. Update
 * refreshes both views from the save on every call, and a tap then pays with the free opening, a
 * key or a video, in that order. Open draws the reward, plays two timed effects with input
 * blocked, and finally puts the cards under the panel. Bind must come before Init, which wires the
 * bound buttons.
 */
#include "menu/boxes/treasure_panel_ctrl.h"

#include "menu/boxes/reward_cards.h"
#include "menu/main/click_sound.h"
#include "menu/main/procedure_utlity.h"
#include "platform/scene/fields.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "shell/assets/sound_extension.h"
#include "shell/forms/texts.h"
#include "shell/profile/profile.h"
#include "shell/sdk/sdk_manager.h"
#include "shell/utility/timer_utility.h"

#include <fmt/core.h>

namespace Kavren {

namespace {
constexpr float kOpeningStep = 0.85f;
constexpr int kOpeningSound = 10017;

// The gold box has no videos, so a zero here keeps both the label and the tap handler from
// offering one.
int VideosLeft(BoxType boxType) {
    return boxType == BoxType::白银 ? ProfileReader::GetGlobalData(Constant::Game::AdsNormalTimes) : 0;
}

/// Each number takes the place of a "$"; what stands before the first is not shown.
std::string ColdTimeText(std::int64_t seconds) {
    // The translation must contain a "$", because substr throws when find reports none. 3725
    // seconds fill the slots with 01, 02 and 05.
    const std::string pattern = Translate("TreasureBox.Cd");
    const auto digits = [](std::int64_t number) { return fmt::format("{:02}", number); };
    return FillSlots(pattern.substr(pattern.find('$')),
                     {digits(seconds / 3600), digits(seconds % 3600 / 60), digits(seconds % 60)});
}
} // namespace

void TreasurePanelCtrl::BoxView::Bind(Fields& fields) {
    fields.Required("OpenBtn", OpenBtn);
    fields.Required("CdText", CdText);
    fields.Required("KeyCountText", KeyCountText);
    fields.Required("VideoLook", VideoLook);
    fields.Required("Open1", Open1);
    fields.Required("Open2", Open2);
}

void TreasurePanelCtrl::Bind(Fields& fields) {
    fields.Required("m_Normal", m_Normal);
    fields.Required("m_Advance", m_Advance);
    // Both views start out as silver, so without this line the second one would show and open the
    // normal box.
    m_Advance.Type = BoxType::黄金;
    fields.Required("OkButton", OkButton);
    fields.Required("m_MaterialRewardItemUICtrl", m_MaterialRewardItemUICtrl);
    fields.Required("m_OrnamentsRewardItemUICtrl", m_OrnamentsRewardItemUICtrl);
    fields.Required("m_EquipmentRewardItemUICtrl", m_EquipmentRewardItemUICtrl);
}

void TreasurePanelCtrl::Init() {
    OnClickWithSound(*OkButton, [this] { GetNode().SetActive(false); });
    // The listeners keep pointers to the two member views, which live as long as the panel object.
    for (BoxView* box : {&m_Normal, &m_Advance})
        box->OpenBtn->AddListener([this, box] { OnClickOpenBtn(*box); });
}

void TreasurePanelCtrl::Update() {
    UpdateColdTime(m_Advance);
    UpdateColdTime(m_Normal);
}

void TreasurePanelCtrl::UpdateColdTime(BoxView& box) {
    const BoxKeys& keys = TreasureBoxManager::KeysOf(box.Type);
    const std::int64_t secondsLeft = TreasureBoxManager::SecondsLeft(box.Type);
    // At exactly zero seconds the box still counts as cooling down.
    box.IsFree = secondsLeft < 0;
    ProfileSaver::SaveGlobalData(keys.FreeToUse, box.IsFree);
    const int keyCount = ProfileReader::GetGlobalData(keys.Key);
    // A video is offered only when nothing else can pay: while cooling down, with no key and one
    // video left, the label reads "Watch Ads (1/1)".
    const bool byVideo = !box.IsFree && keyCount <= 0 && VideosLeft(box.Type) > 0;
    box.OpenBtn->Interactable = box.IsFree || keyCount > 0 || byVideo;
    box.VideoLook->SetActive(byVideo);
    box.CdText->GetNode().SetActive(!box.IsFree);
    if (box.IsFree) {
        box.KeyCountText->SetText(Translate("TreasureBox.Free"));
        // The countdown is hidden by now, and leaving here keeps negative seconds out of
        // ColdTimeText.
        return;
    }
    box.KeyCountText->SetText(byVideo ? fmt::format("Watch Ads ({}/1)", VideosLeft(box.Type))
                                      : fmt::format("key: {}/1", keyCount));
    box.CdText->SetText(ColdTimeText(secondsLeft));
}

void TreasurePanelCtrl::OnClickOpenBtn(BoxView& box) {
    // Checked before anything is paid, so a full bag costs neither the free opening nor a key.
    if (!InventoryManager::CheckRoomForItem())
        return;
    const BoxKeys& keys = TreasureBoxManager::KeysOf(box.Type);
    if (box.IsFree) {
        box.IsFree = false;
        // Saving the present time restarts the cool-down, so the next refresh finds the box closed
        // again. A free opening leaves the keys alone.
        ProfileSaver::SaveGlobalData(keys.CdTime, TimerUtility::MenuClock());
        ProfileSaver::SaveGlobalData(keys.FreeToUse, 0);
        Open(box);
    } else if (ProfileReader::GetGlobalData(keys.Key) > 0) {
        ProfileReader::AddOrSubtract(keys.Key, -1);
        Open(box);
    } else if (VideosLeft(box.Type) > 0) {
        // Nothing is drawn yet; the box opens from the callback, and only if isChestOpen agrees.
        SdkManager::OfferVideo(*this, RewardIndex::NormalBox, [this] { GetNormalAdsCallBack(); });
    }
}

void TreasurePanelCtrl::GetNormalAdsCallBack() {
    if (ProcedureUtlity::isChestOpen(1))
        Open(m_Normal);
}

void TreasurePanelCtrl::Open(const BoxView& box) {
    const BoxReward reward = TreasureBoxManager::DrawTreasureBox(box.Type);
    CanvasGroup& group = GetNode().GetOrAdd<CanvasGroup>();
    // Blocks the panel's controls for both steps, 1.7 seconds together, so that no second tap can
    // start another opening over this one.
    group.Interactable = false;
    ShowEffect(box.Open1);
    Sequence(*this)
        .Wait(kOpeningStep)
        .Call([this, &box] {
            SoundExtension::PlaySound(kOpeningSound);
            ShowEffect(box.Open2);
        })
        .Wait(kOpeningStep)
        .Call([this, &group, reward] {
            // The reward is captured by value because the local one is gone when this runs, while
            // the box is captured by reference as it is a member of the panel.
            ShowEffect(nullptr);
            group.Interactable = true;
            ShowCards(reward);
        });
}

void TreasurePanelCtrl::ShowEffect(const Template* effect) {
    // At most one effect exists at a time: the old one goes before the new one comes, and null
    // just clears it.
    if (m_Effect)
        m_Effect->Destroy();
    m_Effect = effect ? &effect->Instantiate(&GetNode()) : nullptr;
}

void TreasurePanelCtrl::ShowCards(const BoxReward& reward) {
    Node* panel = &GetNode();
    if (reward.Type == BoxRewardType::装备) {
        m_EquipmentRewardItemUICtrl->Instantiate(panel).Require<EquipmentRewardItemUICtrl>().Initialize(
            *reward.Row, reward.Count);
        // Fragments carry no Item, so the accessory card below, which dereferences it, must not be
        // reached.
        return;
    }
    m_MaterialRewardItemUICtrl->Instantiate(panel).Require<MaterialRewardItemUICtrl>().Initialize(
        reward.Count);
    m_OrnamentsRewardItemUICtrl->Instantiate(panel).Require<OrnamentsRewardItemUICtrl>().Initialize(
        *reward.Row, *reward.Item);
}

} // namespace Kavren
