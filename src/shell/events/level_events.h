#pragma once

#include "platform/core/handle.h"

// The notifications of scenes, rooms and the battle's screens.
namespace Kavren {

class SkillUiBase;

/// The menu or the first room is ready to be seen.
struct LoadSceneResSuccessEvent {
    bool LoadNextResourcesSuccess = true;
};

struct OnCheckPointStartEvent {};
struct OnShowTransitionEvent {
    /// The room just left was the chapter's last.
    bool GameWin = false;
};

/// In a run, the gold of a cleared room; in the menu 0, to say that the stored gold has changed.
struct OnGoldCollectEvent {
    int ReceiveGoldNum = 0;
};

enum class RewardItemType { Equipment, Gold, TeachPoint, Honor, Vigor };
/// One line of the results.
struct OnCreateRewardItemEvent {
    RewardItemType Type = RewardItemType::Gold;
    int Amount = 0;
    /// For `Equipment`: the row whose fragments were given.
    int EquipmentId = 0;
};

struct OnAnswerQuestionDoneEvent {
    bool Right = false;
};
struct OnChoseSkillEvent {
    Handle<SkillUiBase> Card;
};

} // namespace Kavren
