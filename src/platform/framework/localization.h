#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Kavren {

/// The dictionary of the texts a player reads, in the current language.
class Localization {
public:
    const std::string& Language() const { return m_Language; }
    void SetLanguage(std::string language) { m_Language = std::move(language); }

    bool HasRawString(std::string_view key) const { return m_Strings.find(key) != m_Strings.end(); }

    /// A missing key is logged as an error and gives a placeholder that shows it.
    std::string GetString(std::string_view key) const;

    /// Refuses a key that is already present.
    bool AddRawString(std::string key, std::string value) {
        return m_Strings.emplace(std::move(key), std::move(value)).second;
    }

private:
    std::string m_Language = "English";
    std::map<std::string, std::string, std::less<>> m_Strings;
};

} // namespace Kavren
