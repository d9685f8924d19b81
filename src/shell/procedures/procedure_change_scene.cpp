/*
 * Clears the entities, loads the scene named in the data node, and once it has loaded unloads the
 * old scenes and enters the matching procedure.
 */
#include "shell/procedures/procedure_change_scene.h"

#include "platform/core/time.h"
#include "shell/assets/asset_utility.h"
#include "shell/game_entry.h"
#include "shell/procedures/procedure_main.h"
#include "shell/procedures/procedure_menu.h"

namespace Kavren {

void ProcedureChangeScene::OnEnter() {
    GameEntry::Entity().HideAll();
    Time::SetScale(1);

    const std::string next = GameEntry::DataNode().Get(NextSceneName);
    // Taken before the load, so the new scene is not among those unloaded.
    const std::vector<std::string> loadedSceneAssetNames = GameEntry::Scene().LoadedNames();
    // The names are captured by value because the handler can run after OnEnter has returned.
    GameEntry::Event().Subscribe<LoadSceneSuccessEvent>(this, [=, this](const LoadSceneSuccessEvent&) {
        for (const std::string& scene : loadedSceneAssetNames)
            GameEntry::Scene().Unload(scene);
        if (next == "Menu")
            ChangeState<ProcedureMenu>();
        else if (next == "Game")
            ChangeState<ProcedureMain>();
    });
    GameEntry::Scene().Load(AssetUtility::GetSceneAsset(next));
}

} // namespace Kavren
