/*
 * Turns a name below Prefabs/ into an asset path and loads it, throwing before the load if the
 * asset does not exist.
 */
#include "shell/assets/custom_resource_mgr.h"

#include "platform/core/errors.h"
#include "platform/core/files.h"

namespace Kavren::CustomResourceMgr {

const Template& LoadPrefab(const std::string& name) {
    const std::string path = AssetUtility::GetTemplateAsset("Prefabs/" + name);
    if (!AssetExists(path))
        throw AssetError(path, "加载预制体失败:" + name);
    return Template::Load(path);
}

} // namespace Kavren::CustomResourceMgr
