/*
 * Looks up dictionary texts for single keys or a whole node tree, and fills marked slots in a
 * text.
 */
#include "shell/forms/texts.h"

#include "platform/ui/text.h"
#include "shell/game_entry.h"

namespace Kavren {

std::string Translate(std::string_view key) {
    return GameEntry::Localization().GetString(key);
}

std::string TranslateIfKey(const std::string& text) {
    // Text that is not a key must not reach Translate, which expects the key to exist.
    return GameEntry::Localization().HasRawString(text) ? Translate(text) : text;
}

void TranslateTexts(Node& root) {
    for (Text* text : root.GetAllInChildren<Text>())
        text->SetText(TranslateIfKey(text->GetText()));
}

// For example, "$ of $" with the single value "3" becomes "3 of ". Surplus values are ignored.
std::string FillSlots(std::string_view text, const std::vector<std::string>& values, char mark) {
    std::string filled;
    auto value = values.begin();
    for (const char letter : text) {
        if (letter != mark)
            filled += letter;
        else if (value != values.end())
            filled += *value++;
    }
    return filled;
}

} // namespace Kavren
