/*
 * Looks a key up in the dictionary; a missing one is logged and returned in brackets, so
 * `Menu.Start` shows as `[Menu.Start]`.
 */
#include "platform/framework/localization.h"

#include "platform/core/log.h"

#include <fmt/core.h>

namespace Kavren {

std::string Localization::GetString(std::string_view key) const {
    if (const auto found = m_Strings.find(key); found != m_Strings.end())
        return found->second;
    Log::Error(fmt::format("the dictionary has no key '{}'", key));
    return fmt::format("[{}]", key);
}

} // namespace Kavren
