#pragma once

#include "bake/core/context.h"

namespace Kavren::Bake {

/// Every character that the game may have to draw, with a place where it is used: printable ASCII, whatever
/// the content holds, and whatever the string literals of the game's code hold.
std::map<char32_t, Location> CharactersInUse(const Context& context);

} // namespace Kavren::Bake
