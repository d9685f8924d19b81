#pragma once

#include "shell/events/battle_events.h"
#include "shell/events/level_events.h"
#include "shell/forms/ugui_form.h"

#include <vector>

namespace Kavren {

class Button;
class Image;
class ProcedureMain;
class Template;
class Text;

/// The HUD, open for the whole battle. Besides showing the run's numbers it adds up the run's gold, draws the
/// curtain between rooms, and turns each level-up into a skill choice.
class GameOnForm final : public UGuiForm {
public:
    void Bind(Fields& fields) override;
    void OnOpen(const FormData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    void InitPlayerStatusBar(const PlayerData& data);
    void UpdateStatisticText();
    void UpdateMonsterNumText(int num);
    /// Hides the panels that this mode, or this room, has no use for.
    void SetUIForEndlessMode();

private:
    /// Not while the hero is dead: the revive offer would count down unseen under the other form.
    bool CanInterrupt() const;
    void OnClickPauseButton();
    void SetUIForBossCheckPoint();
    void UpdateExpBar(const OnLevelUpEvent& event);
    void ShowLevelUp(const OnLevelUpEvent& event);
    void UpdateGoldNum(const OnGoldCollectEvent& event);
    void CreateContent(const OnCreateTextEvent& event);
    void ShowTransitionAnimation(const OnShowTransitionEvent& event);
    void UpdateMonsterNumber(const OnUpdateMonsterNumberEvent& event) {
        UpdateMonsterNumText(event.MonstersLeft);
    }

    Node* m_Transition = nullptr;
    Node* m_GoldPanel = nullptr;
    Node* m_LevelPanel = nullptr;
    Text* m_GoldNumText = nullptr;
    Image* m_TopLvBar = nullptr;
    Text* m_LevelText = nullptr;
    Text* m_MonsterNumText = nullptr;
    Text* m_LevelStatisticsText = nullptr;
    Text* m_BestStatisticsText = nullptr;
    Button* m_PauseButton = nullptr;
    const Template* TextPrefab = nullptr;

    ProcedureMain* m_ProcedureMain = nullptr;
    bool IsMaxLevel = false;
    int m_SkillChoicesOwed = 0;
    /// From the top down; a line is free again when its text has gone.
    std::vector<Handle<Node>> m_AnnouncementLines;
};

} // namespace Kavren
