#pragma once

#include <memory>
#include <string>

// The notifications of the main menu. A window may close itself right after firing, so what a handler needs
// of the sender travels in the event.
namespace Kavren {

struct FragmentData;
struct InventoryItemData;

struct OnGotoNextGuideStepEvent {
    /// The name of the tapped object.
    std::string ObjectName;
};
struct OnPageChangeEvent {
    int CurrentPageIndex = -1;
};

struct OnFragmentChangeEvent {
    /// Also writes the fragment list to the save.
    static OnFragmentChangeEvent Create(std::shared_ptr<FragmentData> changed);

    std::shared_ptr<FragmentData> UserData;
};
struct OnMaterialChangerEvent {};
struct OnTeachPointChangeEvent {};
struct OnVigorChangeEvent {};
struct OnVigorNotEnoughEvent {};

struct OnCreateNewInventoryEvent {
    std::shared_ptr<InventoryItemData> UserData;
    bool NeedToShowInventoryUI = false;
};
struct OnEquipmentSwitchEvent {
    std::shared_ptr<InventoryItemData> Item;
    /// The item's index among the bag's slots.
    int ListId = 0;
};
struct OnEquipmentTakeOffEvent {
    int ListId = 0;
};
struct OnInventoryDataChangeEvent {};

struct OnExchangeGoodEvent {
    int StoreId = 0;
    int GroupId = -1;
};
struct OnSellFragEvent {
    int EquipmentId = 0;
};

struct MissionCanBeRecievedEvent {
    int MissionIndex = 0;
};
struct MissionCompleteEvent {
    int TeachPoint = 0;
    int GoldNum = 0;
    int MissionIndex = 0;
};
struct UpdateTrainningEvent {
    int TrainID = 0;
};

} // namespace Kavren
