#pragma once

#include "verify/content.h"

namespace Kavren::Bake {

/// Every table is there, and the rows that name a template, a scene or a sound name one that is baked.
void CheckAssetTables(Content& content);
/// Monsters, weapons and the hero's skills.
void CheckBattleTables(Content& content);
/// Chapters, quizzes and the tutorial.
void CheckLevelTables(Content& content);
/// The questions that the game opens without another row naming them.
void CheckOpeningQuestions(Content& content);
/// Each layout has the rooms that its chapter counts on, with monsters that exist and the boss of its banner.
void CheckRooms(Content& content);
/// Equipment, training and missions.
void CheckMenuTables(Content& content);
/// The treasure boxes and the store's racks have enough to draw from.
void CheckGoodsOnSale(Content& content);
/// The leaderboard has its hundred rivals, best first.
void CheckRivals(Content& content);
/// The keys that templates show, and the texts that code fills in.
void CheckTexts(Content& content);
/// Builds every template with the game's own loader. The components must have been registered.
void CheckTemplates(Content& content);

} // namespace Kavren::Bake
