/*
 * Loads the arena, the walls and the doors once per run and then adjusts them for each room. The
 * pointers stay null until their load finishes, and the methods that change the scene don't check
 * them, so `IsLoaded` must be true before they are called. The doors and digits hang below the
 * scene model and share its lifetime.
 */
#include "levels/rooms/room_scenery.h"

#include "levels/game/game_base.h"
#include "platform/physics/collider.h"
#include "platform/scene/animator.h"
#include "platform/scene/model_renderer.h"
#include "shell/assets/custom_assets.h"
#include "shell/assets/custom_resource_mgr.h"
#include "shell/assets/sound_extension.h"

#include <fmt/core.h>

namespace Kavren {

namespace {
constexpr int kDoorSound = 10017;
}

// Loads finish in the order they were asked for, so the dynamic scene finds the scene model, and comes last.
void RoomScenery::Load(int chapter, Node& parent) {
    using CustomResourceMgr::LoadPrefabAsyn;
    for (std::size_t variant = 0; variant < SceneModels.size(); ++variant) {
        // Chapter 3 asks for "301", the large arena at index 0, and "302", the small one at index
        // 1. Both stay hidden until `SetUp` picks one.
        LoadPrefabAsyn(fmt::format("Entities/ScenePrefab/{}0{}", chapter, variant + 1), *this,
                       [this, variant, &parent](const Template& art) {
                           SceneModels[variant] = &art.Instantiate(&parent);
                           SceneModels[variant]->SetActive(false);
                       });
    }
    LoadPrefabAsyn("Entities/GameSceneModel/SceneModel", *this, [this, &parent](const Template& model) {
        StaticSceneModel = &model.Instantiate(&parent);
        StaticSceneModel->Require("DoorHalo").SetActive(false);
    });
    LoadPrefabAsyn(
        fmt::format("Entities/GameSceneModel/DynamicScene{}", chapter), *this,
        [this](const Template& doors) { DynamicSceneDynamicModel = &doors.Instantiate(StaticSceneModel); });
}

void RoomScenery::Destroy() {
    // The dynamic scene is missing here because it goes with its parent, the static model. The
    // null check covers a run that is left before its loads have finished.
    for (Node* node : {StaticSceneModel, SceneModels[0], SceneModels[1]})
        if (node)
            node->Destroy();
}

void RoomScenery::SetUp(bool isSmall) {
    SetFrontTrigger(true);
    // The second back wall blocks only in the small arena.
    StaticSceneModel->Require("Boundarys/Back/back2").Require<Collider>().SetEnabled(isSmall);
    SceneModels[0]->SetActive(!isSmall);
    SceneModels[1]->SetActive(isSmall);
}

void RoomScenery::SetFrontTrigger(bool closed) {
    StaticSceneModel->Require("Boundarys/Front/front").Require<Collider>().SetEnabled(closed);
}

void RoomScenery::OpenDoors() {
    SoundExtension::PlaySound(kDoorSound);
    SetDoors(true);
}

void RoomScenery::CloseDoors() {
    // Undoes `ShowDoorHalo`, so that the next room starts without a halo.
    StaticSceneModel->Require("DoorHalo").SetActive(false);
    SetDoors(false);
    SetFrontTrigger(true);
}

void RoomScenery::ShowDoorHalo() {
    StaticSceneModel->Require("DoorHalo").SetActive(true);
}

void RoomScenery::ShowNumber(int level) {
    const Node& digits = DynamicSceneDynamicModel->Require("Checkpoint");
    // Child 0 is the units and child 1 the tens: level 37 gives 7 and 3, level 5 gives 5 and 0.
    // Both stay single digits up to level 99.
    digits.Child(0).Require<ModelRenderer>().Mesh = GameBase::m_MeshFilterAsset->Digit(level % 10);
    digits.Child(1).Require<ModelRenderer>().Mesh = GameBase::m_MeshFilterAsset->Digit(level / 10);
}

void RoomScenery::HideNumber() {
    DynamicSceneDynamicModel->Require("Checkpoint").SetActive(false);
}

void RoomScenery::SetDoors(bool open) {
    for (Node* door : DynamicSceneDynamicModel->FindAllWithTag("Door_Open")) {
        Animator& animator = door->Require<Animator>();
        // Only opening wakes a door that was switched off.
        if (open)
            animator.SetEnabled(true);
        // Lets the doors move even while game time is stopped.
        animator.UnscaledTime = true;
        animator.SetOpen(open);
    }
}

} // namespace Kavren
