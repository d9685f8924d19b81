#pragma once

#include <cstdint>
#include <string>

namespace Kavren::GoldUtility {

/// A number shortened for the screen, cut and not rounded: 999, 1k, 1.20k, 86.40m, 2.14b.
std::string SwitchGoldUnit(std::int64_t value);

} // namespace Kavren::GoldUtility
