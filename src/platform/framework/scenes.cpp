/*
 * Loads scenes through the resource queue and remembers each copy by its path and a handle to its
 * holder node. The scene is listed before its event is fired, and unloading destroys the holder
 * with all that hangs under it.
 */
#include "platform/framework/scenes.h"

#include "platform/framework/event_bus.h"
#include "platform/framework/resources.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"

#include <algorithm>
#include <filesystem>

namespace Kavren {

// Passing this object as the owner drops the request if it is destroyed first, so the captured
// `this` stays valid.
void Scenes::Load(const std::string& assetPath) {
    m_Resources.LoadTemplate(assetPath, *this, [this, assetPath](const Template& scene) {
        // The holder is current while the components wake, so that what they create goes with the scene.
        Node& holder = Node::Create(std::filesystem::path(assetPath).stem().string(), &Scene::Root());
        Scene::SetCurrent(holder);
        Scene::SetCurrent(scene.Instantiate(&holder));
        m_Loaded.push_back({assetPath, &holder});
        m_Events.Fire(LoadSceneSuccessEvent{assetPath});
    });
}

void Scenes::Unload(const std::string& assetPath) {
    const auto found = std::find_if(m_Loaded.begin(), m_Loaded.end(),
                                    [&](const Loaded& scene) { return scene.AssetPath == assetPath; });
    if (found == m_Loaded.end())
        return;
    // Copied out because `erase` invalidates `found`. The handle is empty when the node has
    // already been destroyed by other means.
    const Handle<Node> root = found->Root;
    m_Loaded.erase(found);
    if (root)
        root->Destroy();
}

std::vector<std::string> Scenes::LoadedNames() const {
    std::vector<std::string> names;
    for (const Loaded& scene : m_Loaded)
        names.push_back(scene.AssetPath);
    return names;
}

} // namespace Kavren
