/*
 * Spins a column of cards like a slot reel. Init lays the cards out, fills them and sets how many
 * passes remain; Update moves them up each frame and sends a card that leaves the top back to the
 * bottom. When the passes are used up, Stop opens the reel to taps and reveals the first card's
 * description.
 */
#include "levels/forms/skill_select_ctrl.h"

#include "levels/forms/skill_ui_base.h"
#include "platform/scene/node.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "shell/assets/sound_extension.h"

namespace Kavren {
namespace {

constexpr float kCardPitch = 230;
/// A card passes in exactly eight frames.
constexpr float kSpeed = kCardPitch / 8;
constexpr int kRollSound = 50001;
constexpr int kStopSound = 50002;

// Card 0 stands at 0, card 1 at -230 and card 2 at -460.
Vec3 PlaceOfCard(size_t index) {
    return {0, -kCardPitch * static_cast<float>(index), 0};
}

} // namespace

void SkillSelectCtrl::Init(const std::vector<int>& skillIds, int rollCount,
                           const std::vector<std::vector<std::string>>& values,
                           std::function<void()> onPick) {
    skillItemList = GetNode().GetAllInChildren<SkillUiBase>();
    for (size_t i = 0; i < skillItemList.size(); ++i) {
        Node& card = skillItemList[i]->GetNode();
        card.SetActive(true);
        card.SetLocalPosition(PlaceOfCard(i));
        skillItemList[i]->Init(skillIds.at(i), values.at(i));
    }
    Button& button = GetNode().Require<Button>();
    // Init runs again on a refresh, and an old listener left here would still pick the earlier
    // offer.
    button.RemoveAllListeners();
    button.AddListener(std::move(onPick));
    GetNode().Require<CanvasGroup>().Blocks = false;
    m_RollCount = rollCount;
}

void SkillSelectCtrl::Update() {
    for (size_t i = 0; i < skillItemList.size() && m_RollCount > 0; ++i) {
        Node& card = skillItemList[i]->GetNode();
        // A step is 28.75, so a card from 0 is at 201.25 after seven frames and at 230 after
        // eight. The limit of 215.625 below lies between the two.
        card.SetLocalPosition(card.LocalPosition() + kUp * kSpeed);
        // Half a step of slack, against the rounding of anchored positions.
        if (card.LocalPosition().y < kCardPitch - kSpeed / 2)
            continue;
        SoundExtension::PlaySound(kRollSound);
        card.SetLocalPosition(PlaceOfCard(skillItemList.size() - 1));
        if (--m_RollCount == 0)
            Stop();
    }
}

void SkillSelectCtrl::Stop() {
    SoundExtension::PlaySound(kStopSound);
    GetNode().Require<CanvasGroup>().Blocks = true;
    // After full turns the card is already here but for rounding, which this removes.
    skillItemList.front()->GetNode().SetLocalPosition(kZero);
    skillItemList.front()->RotateDone();
}

} // namespace Kavren
