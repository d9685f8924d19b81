#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Kavren {

class Node;

/// The dictionary's text for a key that it must have.
std::string Translate(std::string_view key);
/// The dictionary's text if `text` is one of its keys, else `text` itself.
std::string TranslateIfKey(const std::string& text);
/// Applies `TranslateIfKey` to every text at and below `root`, active or not.
void TranslateTexts(Node& root);

/// `text` with each `mark` replaced by the next of `values`; marks beyond the values vanish.
std::string FillSlots(std::string_view text, const std::vector<std::string>& values, char mark = '$');

} // namespace Kavren
