/*
 * Keeps the battle HUD in step with events and owns a small queue of skill choices. Experience
 * events fill the bar; a full bar leads, after a delay, to ShowLevelUp, which records a choice as
 * owed, and OnUpdate opens the skill forms one by one when nothing stands in the way. Gold,
 * monster counts, announcements and room transitions each have their own handler. The handlers are
 * subscribed only once the procedure is known, so they use it without checking.
 */
#include "levels/forms/game_on_form.h"

#include "levels/chapter/chapter_manager.h"
#include "levels/forms/skill_form.h"
#include "levels/forms/transition_item.h"
#include "levels/game/game_base.h"
#include "menu/leaderboard/leader_board_manager.h"
#include "platform/scene/fields.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/assets/sound_extension.h"
#include "shell/procedures/procedure_main.h"
#include "shell/tables/level_rows.h"
#include "shell/utility/gold_utility.h"

#include <fmt/core.h>

namespace Kavren {
namespace {

constexpr float kBarSeconds = 0.5f;
constexpr float kFirstLineHeight = 400;
constexpr float kLineSpacing = 90;

int LevelCap() {
    // MaxLevel counts the chapter's rooms, whereas the result is a cap on the hero's own level: 12
    // in a chapter of 30 rooms, 14 in others.
    return ChapterManager::Playing().MaxLevel == 30 ? 12 : 14;
}

} // namespace

void GameOnForm::Bind(Fields& fields) {
    fields.Required("m_Transition", m_Transition);
    fields.Required("m_GoldPanel", m_GoldPanel);
    fields.Required("m_LevelPanel", m_LevelPanel);
    fields.Required("m_GoldNumText", m_GoldNumText);
    fields.Required("m_TopLvBar", m_TopLvBar);
    fields.Required("m_LevelText", m_LevelText);
    fields.Required("m_MonsterNumText", m_MonsterNumText);
    fields.Required("m_LevelStatisticsText", m_LevelStatisticsText);
    fields.Required("m_BestStatisticsText", m_BestStatisticsText);
    fields.Required("m_PauseButton", m_PauseButton);
    fields.Required("TextPrefab", TextPrefab);
}

void GameOnForm::OnOpen(const FormData& userData) {
    m_ProcedureMain = OpenedFor<ProcedureMain>(userData);
    if (!m_ProcedureMain)
        return;
    m_PauseButton->AddListener([this] { OnClickPauseButton(); });
    EventBus& events = GameEntry::Event();
    events.Subscribe(this, &GameOnForm::UpdateExpBar);
    events.Subscribe(this, &GameOnForm::UpdateGoldNum);
    events.Subscribe(this, &GameOnForm::CreateContent);
    events.Subscribe(this, &GameOnForm::ShowTransitionAnimation);
    events.Subscribe(this, &GameOnForm::UpdateMonsterNumber);
}

void GameOnForm::OnUpdate(float, float) {
    // Two quick level-ups leave two choices owed; the second waits until the first form is gone.
    // The count is tested first, which also keeps CanInterrupt from using a procedure that was
    // never set, since only a subscribed handler raises it.
    if (m_SkillChoicesOwed > 0 && CanInterrupt() && !GameEntry::UI().Find<SkillForm>()) {
        --m_SkillChoicesOwed;
        m_ProcedureMain->OpenForm(UIFormId::SkillForm);
    }
}

bool GameOnForm::CanInterrupt() const {
    // A hero that does not exist counts as one that can't be interrupted, so the pause button and
    // the owed choices both wait.
    const PlayerLogic* hero = m_ProcedureMain->Game().m_MyPlayer.Get();
    return hero && !hero->IsDead();
}

void GameOnForm::InitPlayerStatusBar(const PlayerData& data) {
    // Dividing as floats keeps the fraction: 30 of 120 fills a quarter of the bar. NextExpNeeded
    // must not be zero.
    m_TopLvBar->FillAmount = static_cast<float>(data.Exp) / static_cast<float>(data.NextExpNeeded);
    m_LevelText->SetText(std::to_string(data.Level));
    UpdateStatisticText();
}

void GameOnForm::UpdateStatisticText() {
    const int room = GameBase::Level;
    // The best endless room comes from the leaderboard record, while a chapter's best is stored in
    // the profile under a key numbered with the chapter's id.
    if (ProfileReader::CurrentGameMode() == GameMode::Endless) {
        m_LevelStatisticsText->SetText(fmt::format("Level:{}", room));
        m_BestStatisticsText->SetText(fmt::format("Best:{}", LeaderBoardManager::m_PlayerRankData.PassLvNum));
        return;
    }
    const DRLevelData& chapter = ChapterManager::Playing();
    const int best = ProfileReader::GetGlobalData(
        Constant::Numbered(Constant::Game::EachChapterPlayedGameLevel, chapter.Id));
    m_LevelStatisticsText->SetText(fmt::format("Level:{}/{}", room, chapter.MaxLevel));
    m_BestStatisticsText->SetText(fmt::format("Best:{}", best));
}

void GameOnForm::UpdateMonsterNumText(int num) {
    m_MonsterNumText->SetText(fmt::format("Monster : {}", num));
}

void GameOnForm::SetUIForEndlessMode() {
    if (ProfileReader::CurrentGameMode() == GameMode::Endless) {
        m_LevelPanel->SetActive(false);
        m_GoldPanel->SetActive(false);
    } else {
        SetUIForBossCheckPoint();
    }
}

void GameOnForm::SetUIForBossCheckPoint() {
    const DRLevelData& chapter = ChapterManager::Playing();
    // Only the last room of a chapter that shows a boss qualifies. Nothing in this class turns the
    // panel on again afterwards.
    if (GameBase::Level == chapter.MaxLevel && chapter.ShowBoss != "0")
        m_LevelPanel->SetActive(false);
}

void GameOnForm::OnClickPauseButton() {
    if (!CanInterrupt())
        return;
    SoundExtension::PlaySound(SoundExtension::kButtonSound);
    m_ProcedureMain->OpenForm(UIFormId::PauseForm);
}

void GameOnForm::UpdateExpBar(const OnLevelUpEvent& event) {
    // At the cap the bar is hidden and the label says MAX, so later experience must not start
    // another level-up.
    if (IsMaxLevel)
        return;
    const float fraction = event.Exp / event.NeedExp;
    // A gain to 90 of 120 only moves the bar to 0.75. At 120 of 120 the level-up follows half a
    // second later, when the bar has had time to fill; the event is copied because the reference
    // would not last that long.
    m_TopLvBar->TweenFill(fraction, kBarSeconds);
    // Not the fill's own completion: the next gain of experience replaces that tween.
    if (fraction >= 1)
        Tween::Delay(*this, kBarSeconds, [this, event] { ShowLevelUp(event); });
}

void GameOnForm::ShowLevelUp(const OnLevelUpEvent& event) {
    m_TopLvBar->FillAmount = 0;
    // The test is for equality, so it relies on the event that reports the cap level itself
    // reaching this point.
    if (event.Level == LevelCap()) {
        IsMaxLevel = true;
        m_TopLvBar->GetNode().SetActive(false);
    }
    m_LevelText->SetText(IsMaxLevel ? "MAX" : std::to_string(event.Level));
    // When the hero's data asks for the choice to wait, this form records none, and OnUpdate won't
    // open one for this level.
    if (!event.UseData->WaitToShowSkillSelectForm)
        ++m_SkillChoicesOwed;
}

void GameOnForm::UpdateGoldNum(const OnGoldCollectEvent& event) {
    GameBase& game = m_ProcedureMain->Game();
    // This handler does the adding, so each pickup must be announced exactly once. The total lives
    // in the game object and the label is formatted from it.
    game.GoldNum += event.ReceiveGoldNum;
    m_GoldNumText->SetText(GoldUtility::SwitchGoldUnit(game.GoldNum));
}

void GameOnForm::CreateContent(const OnCreateTextEvent& event) {
    Node& node = TextPrefab->Instantiate(&GetNode());
    node.SetSiblingIndex(0);
    std::size_t line = 0;
    while (line < m_AnnouncementLines.size() && m_AnnouncementLines[line])
        ++line;
    if (line == m_AnnouncementLines.size())
        m_AnnouncementLines.emplace_back();
    m_AnnouncementLines[line] = &node;
    node.SetLocalPosition({0, kFirstLineHeight - kLineSpacing * static_cast<float>(line), 0});
    Text& text = node.Require<Text>();
    text.FontSize = event.UserData.FontSize;
    text.Color = event.UserData.Color;
    text.SetText(event.UserData.Content);
    text.TweenColor({0, 0, 0, 0}, 1.75f).SetEase(Ease::InQuad);
    // The text has faded out by 1.75 seconds; destroying it at 2 empties its handle and so frees
    // the line for reuse.
    Tween::Delay(node, 2, [&node] { node.Destroy(); });
}

void GameOnForm::ShowTransitionAnimation(const OnShowTransitionEvent& event) {
    m_Transition->SetActive(true);
    for (TransitionItem* piece : m_Transition->GetAllInChildren<TransitionItem>())
        piece->TransTo(event.GameWin);
    // The room number is read afresh here, so GameBase::Level must already hold the room to be
    // shown when the event is fired.
    UpdateStatisticText();
    SetUIForBossCheckPoint();
}

} // namespace Kavren
