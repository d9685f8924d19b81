/*
 * Loads the current language's strings from XML text into the Localization object it was given.
 * AddStrings parses a scratch copy and throws a Fault that points into it; ParseDictionary turns
 * that pointer into a line number and keeps it with the reason, and LoadDictionary rethrows both
 * as an AssetError. A later success does not reset the line and reason, so they describe a failure
 * only right after ParseDictionary has returned false.
 */
#include "platform/framework/xml_localization_helper.h"

#include "platform/core/errors.h"
#include "platform/framework/localization.h"

#include <algorithm>

#include <fmt/core.h>
#include <rapidxml/rapidxml.hpp>

namespace Kavren {

namespace {

using Element = rapidxml::xml_node<>;

// `where` must point into the buffer being parsed, since the line number comes from its distance
// to the start.
struct Fault {
    const char* where;
    std::string reason;
};

std::string Attribute(const Element& element, const char* name) {
    const rapidxml::xml_attribute<>* attribute = element.first_attribute(name);
    if (!attribute)
        throw Fault{element.name(), fmt::format("<{}> has no {}", element.name(), name)};
    return attribute->value();
}

/// Parses in place, so a fault's pointer is also its offset in the file.
void AddStrings(char* buffer, Localization& localization) {
    rapidxml::xml_document<> document;
    try {
        // RapidXML does not compare the names of closing tags unless this flag asks for it.
        document.parse<rapidxml::parse_validate_closing_tags>(buffer);
    } catch (const rapidxml::parse_error& error) {
        throw Fault{error.where<char>(), fmt::format("malformed XML: {}", error.what())};
    }
    const Element* root = document.first_node("Dictionaries");
    if (!root)
        throw Fault{buffer, "the root element must be <Dictionaries>"};

    for (const Element* dictionary = root->first_node("Dictionary"); dictionary;
         dictionary = dictionary->next_sibling("Dictionary")) {
        if (Attribute(*dictionary, "Language") != localization.Language())
            continue;
        for (const Element* entry = dictionary->first_node("String"); entry;
             entry = entry->next_sibling("String")) {
            const std::string key = Attribute(*entry, "Key");
            if (!localization.AddRawString(key, Attribute(*entry, "Value")))
                throw Fault{entry->name(), fmt::format("the key '{}' is given twice", key)};
        }
    }
}

} // namespace

bool XmlLocalizationHelper::ParseDictionary(std::string_view text) {
    std::string buffer(text);
    try {
        AddStrings(buffer.data(), m_Localization);
        return true;
    } catch (const Fault& fault) {
        const std::string_view before = text.substr(0, fault.where - buffer.data());
        m_ErrorLine = 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
        m_ErrorReason = fault.reason;
        return false;
    }
}

void XmlLocalizationHelper::LoadDictionary(const std::string& path, std::string_view text) {
    if (!ParseDictionary(text))
        throw AssetError(path, fmt::format("line {}: {}", m_ErrorLine, m_ErrorReason));
}

} // namespace Kavren
