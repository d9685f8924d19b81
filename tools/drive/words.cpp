/*
 * Splits a command into words by moving a view along it: each call takes from the front of m_Rest,
 * which is kept trimmed at both ends, so an empty m_Rest means that nothing is left. No text is
 * copied, so the line has to outlive the Words and the views they return.
 */
#include "drive/words.h"

#include "drive/driver.h"

#include <fmt/core.h>

#include <charconv>
#include <utility>

namespace Kavren {

namespace {

constexpr std::string_view kBlanks = " \t\r";
/// Three centuries of seconds: more than any command needs, and safe to compute with.
constexpr double kLargestNumber = 1e10;

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == std::string_view::npos ? ""
                                           : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

std::optional<double> ParseNumber(std::string_view word) {
    // std::from_chars takes a minus but no plus.
    if (word.starts_with('+'))
        word.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word has to be used up, so "12px" fails. The comparison is negated so that NaN,
    // which compares false, is refused too.
    if (error != std::errc() || end != word.data() + word.size() || !(std::abs(number) <= kLargestNumber))
        return {};
    return number;
}

} // namespace

Words::Words(std::string_view line) : m_Rest(Trimmed(line)) {}

bool Words::NextIsNumber() const {
    // Works on a copy, so the word stays to be taken. The test for empty comes first because Word
    // would throw.
    return !m_Rest.empty() && ParseNumber(Words(*this).Word());
}

std::string_view Words::Word() {
    const std::string_view rest = Rest();
    const std::string_view word = rest.substr(0, rest.find_first_of(kBlanks));
    m_Rest = Trimmed(rest.substr(word.size()));
    return word;
}

std::string_view Words::Rest() {
    if (m_Rest.empty())
        throw DriveError("a word is missing");
    return std::exchange(m_Rest, {});
}

double Words::Number() {
    const std::string_view word = Word();
    if (const std::optional<double> number = ParseNumber(word))
        return *number;
    throw DriveError(fmt::format("\"{}\" is not a number in range", word));
}

int Words::Count() {
    const std::string_view word = Word();
    if (const std::optional<int> count = ParseInt(word); count && *count >= 0)
        return *count;
    throw DriveError(fmt::format("\"{}\" is not a whole number from 0 up", word));
}

Vec2 Words::Point() {
    // Braces evaluate from left to right, so x is taken before y.
    return {Number(), Number()};
}

void Words::End() const {
    if (!m_Rest.empty())
        throw DriveError(fmt::format("\"{}\" is too much", m_Rest));
}

} // namespace Kavren
