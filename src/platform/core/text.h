#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text and numbers, independent of the locale.
namespace Kavren {

/// The pieces between separators, empty ones included; an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
/// Nothing unless the whole text is one number.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
/// The shortest plain digits that read back as `value`: "12.5", "7".
std::string FloatText(float value);

/// The name of a class without its namespace.
template <class T>
constexpr std::string_view TypeName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("T = ") + 4);
    name = name.substr(0, name.find_first_of(";]"));
    return name.substr(name.rfind(':') + 1);
}

} // namespace Kavren
