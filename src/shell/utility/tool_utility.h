#pragma once

#include "platform/core/math.h"
#include "platform/core/random.h"

#include <string_view>
#include <vector>

namespace Kavren::ToolUtility {

/// Eight hexadecimal digits: red, green, blue, alpha. Any other text gives white.
inline Rgba HexToColor(std::string_view hex) {
    return Rgba::Parse(hex).value_or(kWhite);
}

/// `count` different elements in the order drawn, or all of them when there are no more than that.
std::vector<int> DrawDistinct(std::vector<int> pool, int count, Random& random);

/// From a table cell of ids separated by blanks: `selectcount` different ones at random, or for 0 all in
/// order.
std::vector<int> GetSkillIDs(std::string_view skillids, int selectcount);

} // namespace Kavren::ToolUtility
