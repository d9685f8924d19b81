#pragma once

#include "shell/profile/profile.h"
#include "shell/profile/records.h"

namespace Kavren {

/// Whether a run read from the save names only rooms and rows that exist, and a hero who can play on.
bool CanBeContinued(const TempGameData& run, GameMode mode);

} // namespace Kavren
