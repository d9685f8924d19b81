#pragma once

#include "bake/core/context.h"

namespace Kavren::Bake {

/// content/texts/<Name>.xml is checked with the game's own parser and copied to
/// Localization/English/Dictionaries/.
void BakeDictionaries(Context& context);

} // namespace Kavren::Bake
