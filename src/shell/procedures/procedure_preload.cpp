/*
 * Starts all the lasting loads at once on entering and moves on to the menu scene when none is
 * outstanding. LoadBytes and LoadObject raise the shared count for each request and lower it after
 * the request's callback has run, and the update only watches that count. A new load must go
 * through one of them, or the menu may open without its result.
 */
#include "shell/procedures/procedure_preload.h"

#include "battle/skills/skill_manager_base.h"
#include "levels/game/game_base.h"
#include "menu/inventory/inventory_manager.h"
#include "menu/training/trainning_manager.h"
#include "platform/framework/xml_localization_helper.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "shell/assets/asset_utility.h"
#include "shell/assets/custom_assets.h"
#include "shell/game_entry.h"
#include "shell/procedures/procedure_change_scene.h"
#include "shell/tables/rows.h"

namespace Kavren {

template <class Asset>
void ProcedurePreload::LoadCustomAsset(const std::string& name, const Asset*& owner) {
    // The reference to `owner` is used when the load finishes, after this call may have returned,
    // so it must name a lasting variable, as the static members passed by OnEnter are.
    LoadObject(AssetUtility::GetCostumAsset(name), [&owner](Node& node) { owner = &node.Require<Asset>(); });
}

void ProcedurePreload::OnEnter() {
    // The content is not used here, yet the menu still waits for this load.
    LoadBytes(AssetUtility::GetConfigAsset("DefaultConfig"), [](const std::string&) {});
    ForEachTable([this]<class Row>(const Row&) {
        const std::string path = AssetUtility::GetDataTableAsset(Row::kTable);
        // The path is captured by value because the callback may outlive this iteration.
        LoadBytes(path, [path](const std::string& bytes) { GameEntry::DataTable().Load<Row>(path, bytes); });
    });
    const std::string dictionary =
        AssetUtility::GetDictionaryAsset(GameEntry::Localization().Language(), "Default");
    LoadBytes(dictionary, [dictionary](const std::string& text) {
        XmlLocalizationHelper(GameEntry::Localization()).LoadDictionary(dictionary, text);
    });

    LoadCustomAsset("TrainningSpritesAsset", TrainningManager::m_TrainningSpritesAsset);
    LoadCustomAsset("SpritesAsset", SkillManagerBase::m_SkillSpritesAsset);
    LoadCustomAsset("EquipmentSpritesAsset", InventoryManager::m_EquipmentSpritesAsset);
    LoadCustomAsset("EquipBgSpritesAsset", InventoryManager::m_EquipmentBGSpritesAsset);
    LoadCustomAsset("m_MeshFilterAsset", GameBase::m_MeshFilterAsset);
    LoadObject(AssetUtility::GetEntityAsset("MainMenu", "RenderPlayerCamera"),
               [](Node& camera) { camera.SetName("RenderPlayerCamera"); });
}

void ProcedurePreload::OnUpdate(float, float) {
    if (m_Pending > 0)
        return;
    GameEntry::DataNode().Set(ProcedureChangeScene::NextSceneName, "Menu");
    ChangeState<ProcedureChangeScene>();
}

void ProcedurePreload::LoadBytes(const std::string& path, std::function<void(const std::string&)> loaded) {
    // Counted before the request, so a load that completes within the call cannot take the count
    // below zero.
    ++m_Pending;
    GameEntry::Resource().LoadBytes(path, *this, [this, loaded](const std::string& bytes) {
        loaded(bytes);
        // Lowered last, so a count of zero means that the callbacks have finished too, not just
        // the reading.
        --m_Pending;
    });
}

void ProcedurePreload::LoadObject(const std::string& path, std::function<void(Node&)> loaded) {
    ++m_Pending;
    GameEntry::Resource().LoadTemplate(path, *this, [this, loaded](const Template& asset) {
        loaded(asset.Instantiate(&Scene::Require("Customs")));
        --m_Pending;
    });
}

} // namespace Kavren
