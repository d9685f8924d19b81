#pragma once

#include "battle/hero/player_logic.h"
#include "shell/forms/ui_extension.h"
#include "shell/profile/profile.h"

namespace Kavren {

class CheckPointManagerBase;
class MeshFilterAsset;
class ProcedureMain;

/// The game mode of one battle, and what the chapter and the endless game have in common: it shows the hero,
/// loads the layout, writes the run's snapshot, and answers the hero's doors, death and revival.
class GameBase : public Object {
public:
    /// The room's number. It is 0 only in the start room of a fresh chapter run, and rises when a room is
    /// cleared, not when the next is entered.
    static inline int Level = 0;
    static inline bool IsLastLevel = false;
    /// The room's attack multiplier, for traps and touching bodies.
    static inline float m_TrapAttackExtra = 0;
    /// A skill pick is due before the battle may start.
    static inline bool SkillFormShowing = false;
    static inline const MeshFilterAsset* m_MeshFilterAsset = nullptr;

    /// Stops the battle and game time until every holder has called `ResumeGame`: forms open over one another
    /// and a room's timers run on under them, and none may end another's pause. Neither acts once the run is
    /// being left.
    static void PauseGame(Object& holder);
    /// When no other holder is left, this also ends the battle pause that the hero's death began.
    static void ResumeGame(Object& holder);

    explicit GameBase(ProcedureMain& procedure) : m_ProcedureMain(procedure) {}

    virtual Kavren::GameMode GameMode() const = 0;
    /// Called when the HUD has opened.
    void Initialize();
    void Update();
    void Shutdown();

    /// The run's gold, as the HUD shows it.
    int GoldNum = 0;
    Handle<PlayerLogic> m_MyPlayer;

protected:
    /// What tells the two modes apart besides the operations below.
    struct Rules {
        int FirstLevel;
        UIFormId SkillForm;
        UIFormId ResultsForm;
    };
    virtual Rules GetRules() const = 0;
    /// A path for `CustomResourceMgr`.
    virtual std::string LayoutName() const = 0;
    /// The hero of a fresh run.
    virtual std::shared_ptr<PlayerData> GetPlayerData() const = 0;
    /// The hero of a fresh run has been shown.
    virtual void OfferOpeningSkills() = 0;
    virtual void OnChapterWon() {}
    /// Pays the run's rewards and fills the results form, which has just opened.
    virtual void Settle(FormLogic& results) = 0;

    /// A hero of level 1 at full HP.
    static std::shared_ptr<PlayerData> NewHero(std::int64_t attack, std::int64_t hp, int weaponId);
    void OpenResults();

    ProcedureMain& m_ProcedureMain;
    Handle<CheckPointManagerBase> m_CheckPointManager;

private:
    static void SetHolding(Object& holder, bool holds);

    std::shared_ptr<PlayerData> ResumeRun();
    void Subscribe();
    void OnHeroShown(PlayerLogic& hero);
    void CreateSceneRelativeModel();
    void SaveCurTempGameData();
    void OnGameWins(const GameWinEvent& event);
    void OnPlayerDead(const OnPlayerDeadEvent& event);
    void OnPlayerReliveSuccessFormWatchVideo(const PlayerReliveEvent& event);

    /// This run continues a saved one.
    bool b_GameStarted = false;
    bool HasWatchVideoToReborn = false;
    Handle<FormLogic> m_ResultsForm;
    std::vector<Handle<Object>> m_PauseHolders;
};

} // namespace Kavren
