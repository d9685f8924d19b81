/*
 * Puts the hero model for a skin and gun in place of the one shown and carries the pose over to
 * it.
 */
#include "battle/hero/player_animator.h"

#include "platform/scene/animator.h"
#include "platform/scene/fields.h"
#include "platform/scene/template.h"
#include "shell/game_entry.h"
#include "shell/tables/battle_rows.h"

#include <fmt/core.h>

namespace Kavren {

void PlayerAnimator::Bind(Fields& fields) {
    for (int skin = 0; skin < kSkinCount; ++skin)
        fields.Required(fmt::format("Skin{}_Models", skin + 1), Skin_ModelsDic[skin]);
}

Node& PlayerAnimator::SwitchModel(int skinid, int weaponid) {
    const int modelId = GameEntry::Table<DRWeapon>().Get(weaponid).ModelID;
    // Skins count from 0 but models from 1: skinid 0 with ModelID 3 is the third entry of
    // Skin1_Models.
    const Template& model = *Skin_ModelsDic.at(skinid).at(modelId - 1);
    // Read before DestroyChildren, since ani belongs to the old model; the first call has none and
    // takes 0.
    const int state = ani ? ani->StateIndex() : 0;

    Node& parent = GetNode().Require("Model");
    parent.DestroyChildren();
    Node& copy = model.Instantiate(&parent);
    ani = &copy.Require<Animator>();
    ani->SetStateIndex(state);
    return copy;
}

} // namespace Kavren
