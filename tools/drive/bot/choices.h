#pragma once

#include "drive/driver.h"

namespace Kavren {

class Random;
struct BotOptions;

/// Whether the menu shows its first tab, with the start button within reach.
bool IsMenuClear(const Driver& driver);
/// The control that the bot would tap on the topmost form; nothing when it would rather wait.
std::optional<Element> ChooseControl(const Driver& driver, const BotOptions& options, Random& random);

} // namespace Kavren
