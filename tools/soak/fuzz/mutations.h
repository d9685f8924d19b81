#pragma once

#include "platform/core/random.h"

#include <optional>
#include <string>

namespace Kavren {

/// Overwrites, repeats or cuts out a few bytes.
std::string MutateBytes(std::string bytes, Random& random);

/// Changes a few values of a JSON object, also inside the records that its strings hold, and keeps it well
/// formed: changed bytes hardly ever get past the parser. Nothing when the text is no such object.
std::optional<std::string> MutateJson(std::string_view text, Random& random);

} // namespace Kavren
