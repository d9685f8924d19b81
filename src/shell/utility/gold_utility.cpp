/*
 * Shortens whole numbers for display by cutting their decimal text, so nothing is rounded.
 */
#include "shell/utility/gold_utility.h"

#include <algorithm>

namespace Kavren::GoldUtility {

std::string SwitchGoldUnit(std::int64_t value) {
    const std::string digits = std::to_string(value);
    // Negative values also leave here, unshortened.
    if (value < 1000)
        return digits;
    // The cap keeps b as the largest unit: 1234567890123 gives 1234.56b.
    const std::size_t groups = std::min<std::size_t>((digits.size() - 1) / 3, 3);
    const std::size_t head = digits.size() - 3 * groups;
    const std::string fraction = digits.substr(head, 2);
    return digits.substr(0, head) + (fraction == "00" ? "" : "." + fraction) + "kmb"[groups - 1];
}

} // namespace Kavren::GoldUtility
