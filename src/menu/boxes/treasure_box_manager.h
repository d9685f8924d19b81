#pragma once

#include "menu/inventory/inventory_manager.h"

namespace Kavren {

/// Silver, the normal box; gold, the advance box.
enum class BoxType { 白银, 黄金 };
/// Fragments of main equipment; a new accessory with parts.
enum class BoxRewardType { 装备, 佩饰 };

/// The keys under which the save holds one box, and how long it takes to become free.
struct BoxKeys {
    const char* CdTime;
    const char* Key;
    const char* FreeToUse;
    int ColdTime;
};

struct BoxReward {
    BoxRewardType Type = BoxRewardType::装备;
    const DREquipment* Row = nullptr;
    /// Of fragments, or of parts.
    int Count = 0;
    /// The accessory.
    InventoryManager::Item Item;
};

/// The two treasure boxes: their saved state, and what they hold.
class TreasureBoxManager {
public:
    explicit TreasureBoxManager(MenuForm& form);

    /// Gives a new player one key of each kind, and starts both cool-downs.
    static void Load();

    static const BoxKeys& KeysOf(BoxType boxType);
    /// Negative once the box is free.
    static std::int64_t SecondsLeft(BoxType boxType);
    /// Draws a reward and grants it at once. The bag must have room for an item.
    static BoxReward DrawTreasureBox(BoxType boxType);
};

} // namespace Kavren
