#pragma once

#include "menu/inventory/inventory_records.h"

#include <string_view>

namespace Kavren {

class Driver;
class Node;
struct DREquipment;

/// What the bot does in the menu between two runs. It spends only what play has earned: no ads, no store and
/// no endless mode. It reads the profile to decide, and acts by touches.
class Camp {
public:
    explicit Camp(Driver& driver) : m_Driver(driver) {}

    /// From a clear menu, until there is stamina for a run and nothing left to collect or buy. Throws
    /// `DriveError` when the menu does not respond as a player would expect.
    void Prepare();

private:
    void WaitForStamina();
    void RunMissions();
    void OpenBoxes();
    /// Wears the rarest item of that kind that it owns or can compose, and upgrades it.
    void Equip(EquipmentType type);
    /// Composes one rarer than it owns if it can, and wears the best that it owns. It upgrades none, which
    /// leaves the gold to the weapon, the armor and training.
    void WearBest(EquipmentType type);
    /// Ends in the new item's window.
    void Compose(const DREquipment& row);
    void Train();

    void Tap(std::string_view name);
    /// Scrolls to it first if need be.
    void Tap(Node& control);
    void ScrollToward(Node& control);

    Driver& m_Driver;
};

} // namespace Kavren
