#pragma once

#include "platform/core/handle.h"

#include <array>

namespace Kavren {

class Collider;
class Node;

/// What all rooms of a run share: the arena in its two sizes, the walls and barriers, the door and its
/// digits.
class RoomScenery final : public Object {
public:
    /// Requests the assets of a chapter's theme, to be put under `parent`.
    void Load(int chapter, Node& parent);
    bool IsLoaded() const { return DynamicSceneDynamicModel != nullptr; }
    void Destroy();

    /// Shows the large or the small arena, and closes the way to the exit.
    void SetUp(bool isSmall);
    /// The barrier between the room and its exit.
    void SetFrontTrigger(bool closed);
    /// With the door's sound.
    void OpenDoors();
    /// Also hides the halo and closes the barrier.
    void CloseDoors();
    void ShowDoorHalo();
    void ShowNumber(int level);
    void HideNumber();

private:
    void SetDoors(bool open);

    std::array<Node*, 2> SceneModels{};
    Node* StaticSceneModel = nullptr;
    Node* DynamicSceneDynamicModel = nullptr;
};

} // namespace Kavren
