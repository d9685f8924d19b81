/*
 * Makes the component classes of the levels known to the scene system, from rooms and waves to
 * forms and banners. It is a single function that adds types to the one registry returned by
 * Scene::Components(), and the includes supply the class definitions that those calls need.
 */
#include "shell/components.h"

#include "levels/chapter/check_point.h"
#include "levels/chapter/check_point_manager.h"
#include "levels/endless/endless_check_point.h"
#include "levels/forms/boss_banner.h"
#include "levels/forms/endless_settlement_form.h"
#include "levels/forms/endless_skill_form.h"
#include "levels/forms/game_on_form.h"
#include "levels/forms/pause_form.h"
#include "levels/forms/question_form.h"
#include "levels/forms/reborn_form.h"
#include "levels/forms/reward_item.h"
#include "levels/forms/settlement_form.h"
#include "levels/forms/skill_form.h"
#include "levels/forms/skill_select_ctrl.h"
#include "levels/forms/skill_ui_base.h"
#include "levels/forms/transition_item.h"
#include "levels/rooms/gear_controller.h"
#include "levels/rooms/hide_by_boundary.h"
#include "platform/scene/scene.h"

namespace Kavren {

// A new level component needs its header above and its type in one of these lists.
void RegisterLevelComponents() {
    Scene::Components().Add<CheckPointManager, CheckPoint, CheckPointWave, GearController, HideByBoundary>();
    Scene::Components().Add<GameOnForm, TransitionItem, PauseForm, RebornForm, SettlementForm, RewardItem>();
    Scene::Components().Add<SkillForm, SkillSelectCtrl, SkillUiBase, SkillItemUI, QuestionForm>();
    Scene::Components().Add<QueenTween, ThornsTween, TitanTween, ButcherTween>();
    // The endless game has its own manager, room and wave, registered beside the chapter's three.
    Scene::Components().Add<EndlessCheckPointManager, EndlessCheckPoint, EndlessCheckPointWave>();
    Scene::Components().Add<EndlessSkillForm, EndlessSettlementForm>();
}

} // namespace Kavren
