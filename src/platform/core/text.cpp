/*
 * Splits text and converts numbers without regard to the locale. Both parsers accept a text only
 * when one number uses all of it, and FloatText tests its own output with ParseFloat, so their
 * formats must keep agreeing.
 */
#include "platform/core/text.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <locale>
#include <sstream>

namespace Kavren {

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (true) {
        const std::size_t end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos)
            return pieces;
        text.remove_prefix(end + 1);
    }
}

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, value);
    // A number must end exactly at `end`: "-7" passes, while "7x", "+7", an empty text and a value
    // too big for an int give nothing.
    if (result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view text) {
    std::istringstream stream{std::string(text)};
    stream.imbue(std::locale::classic());
    float value = 0;
    // noskipws refuses leading spaces, and eof refuses leftovers as in "1.5x".
    if (!(stream >> std::noskipws >> value) || !stream.eof() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string FloatText(float value) {
    constexpr int kMostDecimals = 46;
    std::string text;
    // For 12.5, "12" reads back as 12 and fails, then "12.5" matches.
    for (int decimals = 0; decimals <= kMostDecimals; ++decimals) {
        text = fmt::format("{:.{}f}", value == 0 ? 0.f : value, decimals);
        if (ParseFloat(text) == value)
            break;
    }
    return text;
}

} // namespace Kavren
