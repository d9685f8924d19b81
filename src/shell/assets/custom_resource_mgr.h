#pragma once

#include "platform/scene/template.h"
#include "shell/assets/asset_utility.h"
#include "shell/game_entry.h"

/// Templates that no table names. Names are paths without the extension.
namespace Kavren::CustomResourceMgr {

/// A template under "Prefabs/". Throws `AssetError`.
const Template& LoadPrefab(const std::string& name);
inline Node& InstantiateObject(const std::string& name, Node* parent = nullptr) {
    return LoadPrefab(name).Instantiate(parent);
}

/// A template anywhere under "Assets/GameMain/", handed over in the next frame unless `owner` is gone by
/// then.
inline void LoadPrefabAsyn(const std::string& name, Object& owner,
                           std::function<void(const Template&)> loaded) {
    GameEntry::Resource().LoadTemplate(AssetUtility::GetTemplateAsset(name), owner, std::move(loaded));
}

} // namespace Kavren::CustomResourceMgr
