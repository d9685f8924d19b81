/*
 * Loads the table sources and the default dictionary, and offers the checks that the table checks
 * are made of. Each check ends in Need, which turns a failed condition into a message with its
 * place and passes it to Report. A failed check is noted and the caller goes on, so one run can
 * gather many faults.
 */
#include "verify/content.h"

#include "bake/core/files.h"
#include "bake/core/text.h"
#include "platform/framework/xml_localization_helper.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace Kavren::Bake {

namespace {

/// Two or more words joined by dots, the first capitalised.
bool LooksLikeKey(const std::string& text) {
    // "Menu.Start" is a key; "Menu." is not, because its last word is empty, nor is "Hello.
    // World", because of the space.
    const std::vector<std::string_view> words = Split(text, '.');
    const auto isWord = [](std::string_view word) {
        // Taken as unsigned, since isalnum is undefined for the negative values that a plain char
        // of UTF-8 text can have.
        return !word.empty() && std::ranges::all_of(word, [](unsigned char letter) {
            return std::isalnum(letter) || letter == '_';
        });
    };
    // "Lv.1" and "No.3" are plain texts.
    return words.size() > 1 && std::ranges::all_of(words, isWord) && std::isupper(text[0]) &&
           words[0].size() > 2;
}

} // namespace

Content::Content(const Options& options) : m_Context(options) {
    for (const Source& source : m_Context.Sources("tables", ".tsv"))
        m_TableSources[source.name] = source;
    for (const Source& source : m_Context.Sources("texts", ".xml")) {
        if (source.name == "Default") {
            // The source is kept beside the parsed texts so that NeedMarks can point to a key's
            // place in it.
            m_Dictionary = source;
            XmlLocalizationHelper(m_Texts).LoadDictionary(source.file, source.text);
        }
    }
}

std::vector<std::string> Content::Templates() const {
    std::vector<std::string> paths;
    for (const std::filesystem::path& file : FilesBelow(AssetFolder())) {
        // The generic form has forward slashes on every platform, which the prefix tests below
        // rely on.
        const std::string path = file.lexically_relative(AssetFolder()).generic_string();
        if (path.ends_with(".json") && !path.starts_with("Atlases/") && !path.starts_with("Fonts/"))
            paths.push_back(path);
    }
    return paths;
}

void Content::Report(std::string fault) {
    // The same fault may be found by several checks but is listed once, in the order of first
    // discovery.
    if (std::ranges::find(m_Faults, fault) == m_Faults.end())
        m_Faults.push_back(std::move(fault));
}

void Content::Need(const Cell& cell, bool holds, const std::string& otherwise) {
    if (!holds)
        Report(fmt::format("{}: {}: {}", cell.at.ToString(), cell.name, otherwise));
}

void Content::NeedOneOf(const Cell& cell, const std::string& word,
                        std::initializer_list<std::string_view> words) {
    Need(cell, std::ranges::find(words, word) != words.end(),
         fmt::format("'{}' is none of '{}'", word, fmt::join(words, "', '")));
}

void Content::NeedAsset(const Cell& cell, const std::string& path) {
    Need(cell, std::filesystem::is_regular_file(AssetFolder() / path), "nothing is baked into " + path);
}

void Content::NeedKey(const Cell& cell, const std::string& key) {
    Need(cell, m_Texts.HasRawString(key), fmt::format("the dictionary has no key '{}'", key));
}

void Content::NeedKeyOrText(const Cell& cell, const std::string& text) {
    // Anything that does not look like a key counts as plain text and passes.
    if (LooksLikeKey(text))
        NeedKey(cell, text);
}

void Content::NeedMarks(const std::string& key, char mark, int least, int most) {
    // Without the key there is no text to count in; reporting its absence is left to NeedKey.
    if (!m_Texts.HasRawString(key))
        return;
    const auto count = std::ranges::count(m_Texts.GetString(key), mark);
    const std::string wanted = least == most ? std::to_string(least) : fmt::format("{} to {}", least, most);
    // Searches the raw XML for the key's attribute, so the fault names the place in the dictionary
    // rather than in the table that uses the key.
    Need({m_Dictionary.AtOffset(m_Dictionary.text.find("Key=\"" + key + "\"")), key},
         count >= least && count <= most,
         fmt::format("the text needs {} '{}' and has {}", wanted, mark, count));
}

template <class Number>
std::vector<Number> Content::NeedList(const Cell& cell, const std::string& text, int least, char separator) {
    // An empty cell counts as no entries at all, so it passes when least is 0.
    const std::vector<std::string_view> pieces =
        text.empty() ? std::vector<std::string_view>() : Split(text, separator);
    // Counts pieces before they are parsed: with a comma as separator, "3,x" meets a least of 2
    // and is then reported for the "x" alone.
    Need(cell, std::ssize(pieces) >= least, fmt::format("needs {} entries and has {}", least, pieces.size()));
    std::vector<Number> numbers;
    for (const std::string_view piece : pieces) {
        const std::optional<Number> number = ParseNumber<Number>(piece);
        Need(cell, number.has_value(),
             fmt::format("'{}' is not a {}", piece, std::is_integral_v<Number> ? "whole number" : "number"));
        // Bad pieces are left out, so the result can be shorter than least and its positions can
        // shift.
        if (number)
            numbers.push_back(*number);
    }
    return numbers;
}

// The template's body is in this source file, so other files can link only to the types
// instantiated here; a further number type needs its own line.
template std::vector<int> Content::NeedList(const Cell&, const std::string&, int, char);
template std::vector<float> Content::NeedList(const Cell&, const std::string&, int, char);

} // namespace Kavren::Bake
