#pragma once

#include "platform/scene/component.h"

#include <array>
#include <vector>

namespace Kavren {

class Animator;
class Template;

/// Holds a hero model for each skin and gun, and shows one of them under its node's child "Model".
class PlayerAnimator : public Component {
public:
    static constexpr int kSkinCount = 4;

    void Bind(Fields& fields) override;

    /// Replaces the model by that of the skin with the gun of that Weapon row, in the same pose.
    Node& SwitchModel(int skinid, int weaponid);

    /// The current model's.
    Animator* ani = nullptr;

private:
    std::array<std::vector<const Template*>, kSkinCount> Skin_ModelsDic;
};

} // namespace Kavren
