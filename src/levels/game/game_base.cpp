/*
 * Runs the frame shared by the game modes, from showing the hero to opening the results.
 * Initialize subscribes and requests the hero; OnHeroShown then restores or offers skills, saves
 * the run and loads the layout whose CheckPointManagerBase drives the rooms. Deaths, wins and
 * revivals come back as events, and GetRules supplies what differs by mode. The pause is shared by
 * a list of holders and lasts until the last one lets go.
 */
#include "levels/game/game_base.h"

#include "battle/battle_manager.h"
#include "battle/camera/camera_controller.h"
#include "battle/entity/entity_extension.h"
#include "battle/hud/hp_bar_component.h"
#include "battle/skills/skill_manager_base.h"
#include "levels/forms/game_on_form.h"
#include "levels/rooms/check_point_manager_base.h"
#include "platform/core/time.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween.h"
#include "shell/assets/custom_resource_mgr.h"
#include "shell/events/level_events.h"
#include "shell/procedures/procedure_main.h"

namespace Kavren {

void GameBase::PauseGame(Object& holder) {
    SetHolding(holder, true);
}

void GameBase::ResumeGame(Object& holder) {
    // An opening pick made before the layout has arrived must not leave the battle to start paused.
    SkillFormShowing = false;
    SetHolding(holder, false);
}

// If two forms hold the battle and one resumes, one holder is left and the time scale stays 0; it
// returns to 1 when the second lets go.
void GameBase::SetHolding(Object& holder, bool holds) {
    const ProcedureMain* battle = ProcedureMain::Current();
    if (!battle || battle->IsLeaving())
        return;
    std::vector<Handle<Object>>& holders = battle->Game().m_PauseHolders;
    // Removing the holder before adding it keeps it in the list once, however often it pauses.
    // Handles that have gone empty are dropped too, so a vanished holder cannot block a later
    // resume.
    std::erase_if(holders, [&holder](const Handle<Object>& other) { return !other || other == &holder; });
    if (holds)
        holders.emplace_back(&holder);
    BattleManager::GamePause = !holders.empty();
    Time::SetScale(holders.empty() ? 1 : 0);
}

void GameBase::Initialize() {
    GameEntry::Entity().ReleaseUnused();
    m_TrapAttackExtra = 0;
    SkillFormShowing = false;
    IsLastLevel = false;
    Level = GetRules().FirstLevel;

    ProfileReader::InitTempGameData();
    b_GameStarted = GameEntry::Setting().GetBool(Constant::Game::GameStarted);
    // Subscribing comes before the hero is requested, because OnHeroShown depends on the event
    // that request leads to.
    Subscribe();
    EntityExtension::ShowEntity(EntityClass::Of<PlayerLogic>(), "Player",
                                b_GameStarted ? ResumeRun() : GetPlayerData());
}

// Overwrites the level Initialize has set, and returns the saved PlayerData itself, not a copy, so
// the resets below also change m_TempGameData.
std::shared_ptr<PlayerData> GameBase::ResumeRun() {
    const TempGameData& run = GameManager::m_TempGameData;
    Level = run.GameLevel;
    GoldNum = run.GoldNum;
    ProfileSaver::SaveGlobalData(Constant::Game::CurrentPlayingGameChapter, run.GameChapter);

    // Whatever held the hero or protected it when the run was saved is not there any more to let go.
    PlayerData& hero = *run.TempPlayerData;
    hero.bInvincible = false;
    hero.bFrozen = false;
    // The entity gets a fresh id and starts at the origin unturned, while health, weapon and the
    // other fields carry over.
    hero.m_Id = EntityExtension::GenerateSerialId();
    hero.m_Position = kZero;
    hero.m_Rotation = kIdentity;
    return run.TempPlayerData;
}

std::shared_ptr<PlayerData> GameBase::NewHero(std::int64_t attack, std::int64_t hp, int weaponId) {
    auto hero = std::make_shared<PlayerData>(PlayerData::kTypeId);
    hero->Level = 1;
    // Base and current values start equal, so a new hero has full health and no bonus on its
    // attack.
    hero->BaseAttackValue = hero->AttackValue = attack;
    hero->BaseHpValue = hero->maxHpValue = hero->HpValue = hp;
    hero->BulletDamageFix = 1;
    hero->WeaponId = weaponId;
    hero->m_WeaponData = std::make_shared<WeaponData>(weaponId);
    return hero;
}

void GameBase::Subscribe() {
    EventBus& events = GameEntry::Event();
    events.Subscribe<OnPlayerReliveReOpenSkillFormEvent>(this, [this](const auto&) {
        Tween::Delay(*this, 0.5f, [this] { m_ProcedureMain.OpenForm(GetRules().SkillForm); });
    });
    events.Subscribe<OpenUIFormSuccessEvent>(this, [this](const OpenUIFormSuccessEvent& event) {
        // The first test matters while no results are open: an event without a form would
        // otherwise match the empty m_ResultsForm.
        if (event.Form && event.Form == m_ResultsForm)
            Settle(*event.Form);
    });
    events.Subscribe(this, &GameBase::OnGameWins);
    events.Subscribe(this, &GameBase::OnPlayerDead);
    events.Subscribe(this, &GameBase::OnPlayerReliveSuccessFormWatchVideo);
    events.Subscribe<ShowEntitySuccessEvent>(this, [this](const ShowEntitySuccessEvent& event) {
        if (auto* hero = dynamic_cast<PlayerLogic*>(event.Logic.Get()))
            OnHeroShown(*hero);
    });
    events.Subscribe<OnGotoNextCheckPointEvent>(
        this, [this](const auto&) { m_CheckPointManager->Actors().ClearCoinEffects(); });
    events.Subscribe<OnCheckPointStartEvent>(this, [this](const auto&) { SaveCurTempGameData(); });
}

void GameBase::OnHeroShown(PlayerLogic& hero) {
    // Set first, since saving the run and starting the layout both go through m_MyPlayer.
    m_MyPlayer = &hero;
    Scene::FindWithTag("GameCamera")->GetOrAdd<CameraController>().Init(hero.GetNode());
    if (b_GameStarted)
        m_ProcedureMain.Skills().ResumeSkills(GameManager::m_TempGameData.TempSkillList);
    else
        OfferOpeningSkills();
    GameManager::SetGameDataOnEnterGame();
    // Must follow the resumed skills, or the save would write the run without them.
    SaveCurTempGameData();
    m_ProcedureMain.m_GameOnForm->InitPlayerStatusBar(*hero.m_PlayerData);
    CreateSceneRelativeModel();
}

void GameBase::CreateSceneRelativeModel() {
    // The layout arrives later by callback. Until then m_CheckPointManager is null, which is why
    // Update and Shutdown test it.
    CustomResourceMgr::LoadPrefabAsyn(LayoutName(), *this, [this](const Template& layout) {
        m_CheckPointManager =
            &layout.Instantiate(&Scene::Require("Customs")).Require<CheckPointManagerBase>();
        m_CheckPointManager->OnInit(*m_MyPlayer);
    });
}

void GameBase::Update() {
    if (m_CheckPointManager)
        m_CheckPointManager->OnUpdate();
}

void GameBase::Shutdown() {
    if (m_CheckPointManager)
        m_CheckPointManager->OnLeave();
    GameEntry::HPBar().HideAllHPBar();
    GameEntry::Entity().HideAll();
    // Released after HideAll, so that the entities just hidden can go too.
    GameEntry::Entity().ReleaseUnused();
}

void GameBase::SaveCurTempGameData() {
    // The snapshot shares the hero's PlayerData, so in memory it follows later changes to the
    // hero.
    GameManager::m_TempGameData = {m_MyPlayer->m_PlayerData, Level, GoldNum, ProfileReader::PlayingChapter(),
                                   m_ProcedureMain.Skills().LearnedSkillDataList()};
    ProfileSaver::SaveTempGameData();
}

void GameBase::OnGameWins(const GameWinEvent& event) {
    // The checkpoint manager as sender means the whole chapter is won; from another sender it is a
    // room, which leads to the transition.
    if (event.From == GameWinEvent::Sender::CheckPointManager) {
        OnChapterWon();
        return;
    }
    // TransitionItem::Open fires the counterpart with false, but a curtain closing for the end
    // does not reopen, so the camera is left alone.
    if (!IsLastLevel)
        GameEntry::Event().Fire(OnExplandCameraEvent{true});
    GameEntry::Event().Fire(OnShowTransitionEvent{IsLastLevel});
}

void GameBase::OnPlayerDead(const OnPlayerDeadEvent& event) {
    // The last door may have ended the run while the death was on its way.
    if (m_ResultsForm)
        return;
    // The run is given up before the revival is offered; an accepted offer enters it again through
    // SetGameDataOnEnterGame.
    GameManager::ResetGameDataOnQuitGame();
    // Results open at once when the offer was turned down or the one revival is already used.
    if (event.From == OnPlayerDeadEvent::Sender::RebornForm || HasWatchVideoToReborn)
        OpenResults();
    else
        m_ProcedureMain.OpenForm(UIFormId::RebornForm);
}

/// The run is given up here and paid when the form reports open, both within one delivery of events and so in
/// one commit of the save: it is never both paid and resumable.
void GameBase::OpenResults() {
    if (m_ResultsForm)
        return;
    // The game itself is the holder here, so a form that resumes on closing cannot set the battle
    // going behind the results.
    PauseGame(*this);
    GameManager::ResetGameDataOnQuitGame();
    m_ResultsForm = m_ProcedureMain.OpenForm(GetRules().ResultsForm);
}

void GameBase::OnPlayerReliveSuccessFormWatchVideo(const PlayerReliveEvent& event) {
    // The event fired below has the same type and comes back to this handler, where its GameMode
    // sender ends it. The flag turns away a second revival.
    if (event.From != PlayerReliveEvent::Sender::RebornForm || HasWatchVideoToReborn ||
        m_ProcedureMain.IsLeaving())
        return;
    HasWatchVideoToReborn = true;
    GameManager::SetGameDataOnEnterGame();
    GameEntry::Event().Fire(PlayerReliveEvent{PlayerReliveEvent::Sender::GameMode});
}

} // namespace Kavren
