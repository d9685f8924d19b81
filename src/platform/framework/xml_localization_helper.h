#pragma once

#include <string>
#include <string_view>

namespace Kavren {

class Localization;

/// Reads the strings of the current language from
/// `<Dictionaries><Dictionary Language="..."><String Key="..." Value="..."/>`. Other elements are ignored.
class XmlLocalizationHelper {
public:
    explicit XmlLocalizationHelper(Localization& localization) : m_Localization(localization) {}

    /// False for malformed XML, a missing attribute or a repeated key; the strings before the fault stay
    /// added.
    bool ParseDictionary(std::string_view text);

    /// `ParseDictionary`, with a failure thrown as an AssetError that names the file and the line.
    void LoadDictionary(const std::string& path, std::string_view text);

    int ErrorLine() const { return m_ErrorLine; }
    const std::string& ErrorReason() const { return m_ErrorReason; }

private:
    Localization& m_Localization;
    int m_ErrorLine = 0;
    std::string m_ErrorReason;
};

} // namespace Kavren
