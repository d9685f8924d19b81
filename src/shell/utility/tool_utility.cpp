/*
 * Draws random picks without replacement, and parses table cells of ids to draw from.
 */
#include "shell/utility/tool_utility.h"

#include "platform/core/text.h"

namespace Kavren::ToolUtility {

std::vector<int> DrawDistinct(std::vector<int> pool, int count, Random& random) {
    std::vector<int> drawn;
    for (; count > 0 && !pool.empty(); --count) {
        // `pool` is a copy, so erasing is invisible to the caller. Picks differ by position: a
        // value listed twice can come up twice.
        const auto pick = pool.begin() + random.Range(0, static_cast<int>(pool.size()));
        drawn.push_back(*pick);
        pool.erase(pick);
    }
    return drawn;
}

std::vector<int> GetSkillIDs(std::string_view skillids, int selectcount) {
    std::vector<int> ids;
    for (const std::string& piece : Split(skillids, ' '))
        if (const std::optional<int> id = ParseInt(piece))
            ids.push_back(*id);
    // Taking all uses up no random numbers.
    return selectcount == 0 ? ids : DrawDistinct(ids, selectcount, Random::Framework());
}

} // namespace Kavren::ToolUtility
