/*
 * Adds the menu's component types to the registry of the scene system, in groups that roughly
 * follow the menu's parts. It holds no state of its own, and the includes are there because the
 * templates need the full types.
 */
#include "shell/components.h"

#include "menu/badges/red_dot_items.h"
#include "menu/boxes/reward_cards.h"
#include "menu/boxes/treasure_panel_ctrl.h"
#include "menu/carousel/page_view.h"
#include "menu/carousel/pass_reward.h"
#include "menu/guide/guidance_manager.h"
#include "menu/guide/guide_item.h"
#include "menu/inventory/capacity_bar.h"
#include "menu/inventory/character_equipment_ctrl.h"
#include "menu/inventory/compose_ui_item_ctrl.h"
#include "menu/inventory/equipment_inventory_ctrl.h"
#include "menu/inventory/equipment_item_ui_base.h"
#include "menu/inventory/equipment_ui_item_ctrl.h"
#include "menu/inventory/fragment_inventory_ctrl.h"
#include "menu/inventory/inventory_material_item.h"
#include "menu/inventory/skill_enhance_item.h"
#include "menu/leaderboard/endless_ui_ctrl.h"
#include "menu/leaderboard/figure_item.h"
#include "menu/leaderboard/leader_board_panel_ctrl.h"
#include "menu/main/common_toggle.h"
#include "menu/main/main_toggle.h"
#include "menu/main/menu_form.h"
#include "menu/main/module_item.h"
#include "menu/main/pop_up_panel_ctrl.h"
#include "menu/missions/mission_panel_ctrl.h"
#include "menu/missions/mission_ui_item.h"
#include "menu/stamina/vigor_ctrls.h"
#include "menu/store/store_goods.h"
#include "menu/store/store_panel_ctrl.h"
#include "menu/store/store_popups.h"
#include "menu/store/store_racks.h"
#include "menu/store/store_reward_item.h"
#include "menu/training/sub_train_ui_item.h"
#include "menu/training/trainning_panel_ctrl.h"
#include "platform/scene/scene.h"

namespace Kavren {

// A new menu component that the scene has to know belongs in one of these lists, together with its
// header above.
void RegisterMenuComponents() {
    // The reference matters: a plain auto would ask for a copy, and the additions would not reach
    // the shared registry.
    auto& components = Scene::Components();
    components.Add<MenuForm, MainToggle, CommonToggle, ModuleItem, PopUpPanelCtrl>();
    // PageView requires an EnhanceItem on every picture of its content, so the two are used
    // together.
    components.Add<PageView, EnhanceItem, PassReward, VigorResumeCtrl, VigorPanelCtrl>();
    components.Add<EndlessUiCtrl, LeaderBoardPanelCtrl, FigureItem, PlayerFigureItem>();
    components.Add<CharacterEquipmentCtrl, PlayerModelUIController, EquipmentItemUIBase, CapacityBar>();
    components.Add<EquipmentInventoryCtrl, EquipmentSlot, EquipmentUIItemCtrl, InventoryMaterialItem,
                   SkillEnhanceItem>();
    components.Add<FragmentInventoryCtrl, FragmentSlot, ComposeUIItemCtrl, FragmentDescriptionUICtrl>();
    // The three final reward cards are listed but not their base RewardCard, which just holds
    // their common fields. The panel requires these types on the card templates it instantiates.
    components.Add<TreasurePanelCtrl, BoxRedDotItem, OrnamentsRewardItemUICtrl, EquipmentRewardItemUICtrl,
                   MaterialRewardItemUICtrl>();
    components.Add<TrainningPanelCtrl, SubTrainUIItem, MissionPanelCtrl, MissionUIItem>();
    components.Add<StorePanelCtrl, SubStoreUIItem, SubStoreSellFragItem, StoreRewardItem, StoreGoodsView>();
    components.Add<StoreExchangeDetialItem, StoreSellFragItem>();
    // GuideItem is not in the list; GuidanceManager adds it to a target directly from code.
    components.Add<GuidanceManager, GuideCircleCtrl, FingerCtrl>();
    components.Add<MissionModuleRedDotItem, TrainingModuleRedDotItem, BattleModuleRedDotItem,
                   EquipmentModuleRedDotItem>();
}

} // namespace Kavren
