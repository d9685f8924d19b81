#pragma once

#include "platform/scene/component.h"

namespace Kavren {

/// Keeps the battle camera above the hero, and raises and lowers it around the change from room to room.
class CameraController final : public Component {
public:
    void Init(Node& player);
    void Update() override;

private:
    void ExplandCamera();
    void ShrinkCamera();

    Handle<Node> MainPlayer;
    /// Following waits from a raise until the lowering is over.
    bool IsChanging = false;
};

} // namespace Kavren
