/*
 * Runs a quiz from table rows while the battle is paused. A row is shown either as a dialog, whose
 * buttons lead to further rows, or as an offer, which ends the quiz by firing an event for the
 * battle to act on or by leaving without one. Both kinds go through SetUpQuestion, which may run
 * several times on one open form, so buttons are rewired each time. Leave is the common exit and
 * lifts the pause.
 */
#include "levels/forms/question_form.h"

#include "battle/skills/skill_manager_base.h"
#include "levels/game/game_base.h"
#include "menu/inventory/inventory_manager.h"
#include "platform/core/random.h"
#include "platform/scene/fields.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/assets/sound_extension.h"
#include "shell/events/battle_events.h"
#include "shell/events/level_events.h"
#include "shell/forms/texts.h"
#include "shell/sdk/sdk_manager.h"
#include "shell/tables/level_rows.h"
#include "shell/tables/menu_rows.h"

#include <map>

namespace Kavren {

namespace {

constexpr std::string_view kCloseWord = "-1";

// These are the words a row's BtnC may hold in an offer. A word used in the table but absent here
// is treated as no offer at all.
const std::map<std::string, QuizAnswer> kOfferWords{
    {"weapon", QuizAnswer::TryWeapon}, {"atk 20", QuizAnswer::Attack20}, {"hp -10", QuizAnswer::LoseHp},
    {"atk 40", QuizAnswer::Attack40},  {"item 1", QuizAnswer::Item1},    {"item 2", QuizAnswer::Item2},
    {"item 3", QuizAnswer::Item3},     {"item 4", QuizAnswer::Item4},
};

/// A button without an action is hidden.
void SetUpButton(Button& button, const std::string& label, std::function<void()> action) {
    // The same buttons serve one question after another; without this, a tap would also run the
    // actions of earlier questions.
    button.RemoveAllListeners();
    button.GetNode().SetActive(action != nullptr);
    if (!action)
        return;
    // The label goes to the first Text below the button, so each button shown needs at least one.
    button.GetNode().GetAllInChildren<Text>().front()->SetText(TranslateIfKey(label));
    button.AddListener(std::move(action));
}

} // namespace

void QuestionForm::Bind(Fields& fields) {
    fields.Required("m_Forms", m_Forms);
    fields.Required("Form1Btns", Form1Btns);
    fields.Required("Form2Btns", Form2Btns);
    fields.Required("m_DescriptionText1", m_DescriptionText1);
    fields.Required("m_DescriptionText2", m_DescriptionText2);
    fields.Required("m_ItemNameText", m_ItemNameText);
    fields.Required("m_ItemDescriptionContent", m_ItemDescriptionContent);
    fields.Required("m_ItemSlotIcon", m_ItemSlotIcon);
    fields.Required("HpDownSprite", HpDownSprite);
}

void QuestionForm::OnOpen(const FormData& userData) {
    GameBase::PauseGame(*this);
    // The form must be opened with an int: either a question's id or kRandomQuestion, which draws
    // one from the run of ids starting at kFirstRandomQuestion.
    const int id = std::get<int>(userData);
    SetUpQuestion(
        id == kRandomQuestion ? kFirstRandomQuestion + Random::Engine().Range(0, kRandomQuestionCount) : id);
}

void QuestionForm::SetUpQuestion(int id) {
    const DRQuestion& drq = GameEntry::Table<DRQuestion>().Get(id);
    const bool isDialog = drq.FormId == 0;
    // Both panels are set each time, because a dialog can lead to an offer and its own panel must
    // then disappear.
    m_Forms.at(0)->SetActive(isDialog);
    m_Forms.at(1)->SetActive(!isDialog);
    if (isDialog)
        SetUpDialog(drq);
    else
        SetUpOffer(drq);
}

void QuestionForm::SetUpDialog(const DRQuestion& drq) {
    m_DescriptionText1->SetText(Translate(drq.Description));
    SetUpButton(*Form1Btns.at(0), drq.BtnAText, AnswerLeadingTo(drq, drq.BtnA));
    SetUpButton(*Form1Btns.at(1), drq.BtnBText, AnswerLeadingTo(drq, drq.BtnB));
    const std::function<void()> walkOn = [this] {
        SoundExtension::PlaySound(SoundExtension::kButtonSound);
        Leave(false);
    };
    // BtnC is text, unlike the other two targets: "-1" walks on, "0" hides the button, and another
    // number leads to that question. Anything that is not a number makes std::stoi throw.
    SetUpButton(*Form1Btns.at(2), drq.BtnCText,
                drq.BtnC == kCloseWord ? walkOn : AnswerLeadingTo(drq, std::stoi(drq.BtnC)));
}

std::function<void()> QuestionForm::AnswerLeadingTo(const DRQuestion& drq, int next) {
    // A target of 0 yields no action, and SetUpButton hides the button for it.
    if (next == 0)
        return nullptr;
    const bool isGuess = drq.Id == kGuessQuestion;
    // On the guess question the table's target only says that the button exists. The outcome is
    // drawn for each button separately while the question is set up, not when it is tapped, so no
    // button is the right one by position.
    if (isGuess)
        next = kGuessQuestion + Random::Engine().Range(1, 3);
    return [this, isGuess, next] {
        // Fired on the tap, so only the outcome of the chosen button is reported. Landing on the
        // row directly after the guess question counts as right.
        if (isGuess)
            GameEntry::Event().Fire(OnAnswerQuestionDoneEvent{next == kGuessQuestion + 1});
        SoundExtension::PlaySound(SoundExtension::kButtonSound);
        SetUpQuestion(next);
    };
}

void QuestionForm::SetUpOffer(const DRQuestion& drq) {
    m_DescriptionText2->SetText(Translate(drq.Description));
    m_ItemNameText->SetText(drq.ItemName == "0" ? "" : Translate(drq.ItemName));
    // Turning an offer down goes through a video: the form leaves from OfferVideo's callback, not
    // from the tap itself.
    const std::function<void()> skip = [this] {
        SdkManager::OfferVideo(*this, RewardIndex::QuizOrVigor, [this] { Leave(true); });
    };
    SetUpButton(*Form2Btns.at(1), drq.BtnBText, drq.BtnB != 0 ? skip : nullptr);

    // "-1" offers nothing, and a word that means nothing must not trap the player either.
    const auto word = kOfferWords.find(drq.BtnC);
    m_ItemDescriptionContent->SetActive(word != kOfferWords.end());
    // With nothing on offer, the first button simply closes the form and no event is fired.
    if (word == kOfferWords.end()) {
        SetUpButton(*Form2Btns.at(0), drq.BtnCText, [this] { Leave(true); });
        return;
    }

    OpenQuestionEvent offer{word->second, drq.ItemId};
    // What ItemId refers to depends on the word: an equipment row for a weapon, which also
    // supplies the WeaponId, and otherwise the id used to look up a skill icon. Losing health has
    // its own sprite and needs no lookup.
    if (offer.Code == QuizAnswer::TryWeapon) {
        const DREquipment& gun = GameEntry::Table<DREquipment>().Get(drq.ItemId);
        offer.WeaponId = gun.WeaponId;
        m_ItemSlotIcon->Picture = InventoryManager::GetIcon(gun);
    } else {
        m_ItemSlotIcon->Picture =
            offer.Code == QuizAnswer::LoseHp ? HpDownSprite : SkillManagerBase::SkillIcon(drq.ItemId);
    }
    // The offer is copied into the action, since the local one is gone by the time the player
    // taps.
    SetUpButton(*Form2Btns.at(0), drq.BtnCText, [this, offer] {
        SoundExtension::PlaySound(SoundExtension::kButtonSound);
        GameEntry::Event().Fire(offer);
        Leave(true);
    });
}

void QuestionForm::Leave(bool ignoreFade) {
    // An answer tapped during the fade would lead to an offer that vanishes.
    Group().Interactable = false;
    // The pause is lifted before the form closes, so when the fade is not skipped this form no
    // longer holds the battle while it fades.
    GameBase::ResumeGame(*this);
    Close(ignoreFade);
}

} // namespace Kavren
