/*
 * Plays the quiz form in a quiet room and checks that each answer leads to its row's offer, that
 * the offer changes the hero as its row says, and that the battle resumes only when no form still
 * needs it paused. Open() shows a row, Accept() takes the offer it led to, and ExpectResumed()
 * waits for the form to go. The later tests lay death, revival, results and level-ups over the
 * quiz, where the order of opening matters.
 */
#include "battle/battle_manager.h"
#include "battle/hero/player_logic.h"
#include "battle/skills/skill_manager_base.h"
#include "levels/forms/question_form.h"
#include "platform/core/time.h"
#include "play/fixture/play_test.h"
#include "shell/events/level_events.h"
#include "shell/forms/texts.h"
#include "shell/procedures/procedure_main.h"
#include "shell/tables/rows.h"

#include <set>

namespace Kavren {
namespace {

class QuizTest : public PlayTest {
protected:
    static const DRQuestion& Row(int id) { return GameEntry::Table<DRQuestion>().Get(id); }
    // Not the exact opposite of IsRunning(): if the flag and the time scale disagree, both are
    // false and either check fails.
    static bool IsPaused() { return BattleManager::GamePause && Time::Scale() == 0; }
    static bool IsRunning() { return !BattleManager::GamePause && Time::Scale() == 1; }

    // A skill not yet learned counts as 0, so Accept() can compare before and after without a
    // special case.
    static int TimesChosen(int skillId) {
        for (const SavedSkillData& skill : ProcedureMain::Current()->Skills().LearnedSkillDataList())
            if (skill.ID == skillId)
                return skill.t;
        return 0;
    }

    void Open(int id) {
        ProcedureMain::Current()->OpenForm(UIFormId::QuestionForm, id);
        Seconds(0.4);
    }

    void ExpectResumed() {
        WaitForFormToClose("QuestionForm");
        Frames(2);
        EXPECT_TRUE(IsRunning());
    }

    /// Accepts the offer on the screen, and checks that the hero gets what its row names.
    void Accept(const DRQuestion& offer) {
        EXPECT_EQ(TextOf("Reply"), Translate(offer.Description));
        EXPECT_EQ(IsVisible("SkipButton"), offer.BtnB != 0);
        EXPECT_EQ(IsVisible("ItemName"), offer.BtnC != "-1");
        EXPECT_TRUE(IsPaused());

        PlayerData& hero = *Hero().m_PlayerData;
        // Known values make the effect visible: "hp -10" must take 300 to 240, and any other offer
        // checked below must leave 300.
        hero.HpValue = 300;
        hero.TryNewGun = false;
        const std::int64_t attack = hero.AttackValue;
        const int timesChosen = TimesChosen(offer.ItemId);
        Tap("AcceptButton");
        ExpectResumed();

        // Item offers are judged by the learned skill alone and return before the checks of
        // attack, health and weapon.
        if (offer.BtnC.starts_with("item")) {
            EXPECT_EQ(TimesChosen(offer.ItemId), timesChosen + 1);
            EXPECT_EQ(GameEntry::Table<DRSkill>().Get(offer.ItemId).LimitTime, 0) << "may be given again";
            return;
        }
        EXPECT_EQ(hero.AttackValue - attack, offer.BtnC == "atk 20" ? 20 : offer.BtnC == "atk 40" ? 40 : 0);
        EXPECT_EQ(hero.HpValue, offer.BtnC == "hp -10" ? 240 : 300);
        EXPECT_EQ(hero.TryNewGun, offer.BtnC == "weapon");
    }
};

TEST_F(QuizTest, EveryAnswerOfEverySceneEndsInWhatItOffers) {
    EnterQuietRoom();
    std::set<std::string> words;
    for (int i = 0; i < QuestionForm::kRandomQuestionCount; ++i) {
        const DRQuestion& scene = Row(QuestionForm::kFirstRandomQuestion + i);
        // The third answer is stored as text and has to be converted. For each answer, 0 means no
        // such button, -1 means the quiz ends without an offer, and anything else is the row of
        // the offer.
        const std::pair<const char*, int> answers[] = {
            {"AnswerA", scene.BtnA}, {"AnswerB", scene.BtnB}, {"AnswerC", std::stoi(scene.BtnC)}};
        for (const auto& [button, next] : answers) {
            SCOPED_TRACE(scene.Description + " " + button);
            if (!IsOpen("QuestionForm"))
                Open(scene.Id);
            ASSERT_EQ(IsVisible(button), next != 0);
            // A missing answer cannot be tapped, so the first one is used to finish the scene.
            Tap(next != 0 ? button : "AnswerA");
            if (next == -1) {
                ExpectResumed();
                continue;
            }
            const DRQuestion& offer = Row(next != 0 ? next : scene.BtnA);
            words.insert(offer.BtnC);
            Accept(offer);
        }
    }
    // Shows that the loop really reached every kind of reward, so no branch of Accept() went
    // untested.
    EXPECT_THAT(words, testing::UnorderedElementsAre("-1", "weapon", "atk 20", "atk 40", "hp -10", "item 1",
                                                     "item 2", "item 3", "item 4"));
}

TEST_F(QuizTest, OnlyAVideoWatchedToItsEndSkipsAnOffer) {
    EnterQuietRoom();
    Open(202);
    const std::int64_t hp = Hero().m_PlayerData->HpValue;
    Tap("SkipButton");
    CloseAdEarly();
    // Leaves time for a wrong resume to show before the pause is checked.
    Seconds(2);
    EXPECT_TRUE(IsPaused());

    Tap("SkipButton");
    WatchAd();
    EXPECT_THAT(Attributions(), testing::ElementsAre("attribution token1"));
    ExpectResumed();
    EXPECT_EQ(Hero().m_PlayerData->HpValue, hp);
}

TEST_F(QuizTest, AGuessIsCountedOnceAndAsItIsShown) {
    EnterQuietRoom();
    Object listener;
    std::vector<bool> counted;
    GameEntry::Event().Subscribe<OnAnswerQuestionDoneEvent>(
        &listener, [&](const OnAnswerQuestionDoneEvent& event) { counted.push_back(event.Right); });
    std::vector<bool> shown;
    // The outcome varies, so the guess is repeated until both results can be expected; the last
    // check fails if only one turned up.
    for (int guess = 0; guess < 16; ++guess) {
        Open(QuestionForm::kGuessQuestion);
        Tap("AnswerA");
        shown.push_back(TextOf("Reply") == Translate(Row(201).Description));
        Accept(Row(shown.back() ? 201 : 202));
    }
    // Comparing whole lists checks number and order too: a guess counted twice would make
    // `counted` longer.
    EXPECT_EQ(counted, shown);
    EXPECT_THAT(shown, testing::IsSupersetOf({true, false}));
}

TEST_F(QuizTest, TheBattleWaitsUntilBothTheQuizAndALevelUpOverItAreDone) {
    EnterQuietRoom();
    // The experience brings a level-up, whose form opens over the quiz and must block its buttons.
    GameEntry::Event().Fire(OnReceiveExperienceEvent{100});
    Open(QuestionForm::kRandomQuestion);
    WaitForForm("SkillForm");
    Frames(2);
    EXPECT_FALSE(IsTappable("AnswerA"));

    Tap("Reel1");
    Tap("ReceiveBtn");
    Frames(2);
    // Closing the upper form must not resume the battle while the quiz is still open.
    EXPECT_TRUE(IsPaused());
    Tap("AnswerA");
    Tap("AcceptButton");
    ExpectResumed();
}

TEST_F(QuizTest, WalkingOnFromAQuizOverTheResultsLeadsBackToThem) {
    EnterQuietRoom();
    Hero().OnDead();
    Tap("ReturnBtn");
    Open(500);
    Tap("AnswerC");
    // ExpectResumed() would be wrong here, since the results beneath still hold the pause.
    WaitForFormToClose("QuestionForm");
    EXPECT_TRUE(IsPaused());
    EXPECT_TRUE(IsTappable("Return_Btn"));
}

TEST_F(QuizTest, ARevivalOverTheQuizLeadsBackToIt) {
    EnterQuietRoom();
    Hero().OnDead();
    Tap("PauseButton");
    EXPECT_FALSE(IsOpen("PauseForm"));
    Open(202);
    Tap("RebornButton");
    WatchAd();
    WaitForFormToClose("RebornForm");
    EXPECT_FALSE(Hero().IsDead());
    // The revival closes only its own form; the pause now belongs to the quiz until its offer is
    // accepted.
    EXPECT_TRUE(IsPaused());
    Tap("AcceptButton");
    ExpectResumed();
}

TEST_F(QuizTest, ALevelUpThatInterruptsWalkingOnLeavesNoQuizBehind) {
    EnterQuietRoom();
    Open(500);
    Tap("AnswerC");
    // Opened right after the tap, while the quiz is still on its way out, so its closing and the
    // new pause overlap.
    ProcedureMain::Current()->OpenForm(UIFormId::SkillForm);
    Seconds(1);
    EXPECT_TRUE(IsPaused());
    Tap("Reel1");
    Tap("ReceiveBtn");
    ExpectResumed();
}

} // namespace
} // namespace Kavren
