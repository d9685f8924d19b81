#pragma once

#include "platform/core/handle.h"

#include <string>
#include <vector>

namespace Kavren {

class EventBus;
class Node;
class Resources;

/// Queued when a scene has been put into the tree.
struct LoadSceneSuccessEvent {
    std::string SceneAssetName;
};

/// The scenes that come and go beside the boot scene, by their asset paths.
class Scenes : public Object {
public:
    Scenes(Resources& resources, EventBus& events) : m_Resources(resources), m_Events(events) {}

    /// In the framework's next update it is copied under `Scene::Root()` and becomes the current scene.
    void Load(const std::string& assetPath);
    /// Destroys the oldest loaded copy at once. Harmless without one.
    void Unload(const std::string& assetPath);
    /// Oldest first.
    std::vector<std::string> LoadedNames() const;

private:
    struct Loaded {
        std::string AssetPath;
        Handle<Node> Root;
    };

    Resources& m_Resources;
    EventBus& m_Events;
    std::vector<Loaded> m_Loaded;
};

} // namespace Kavren
