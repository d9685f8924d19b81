/*
 * Feeds small XML dictionaries through XmlLocalizationHelper into a Localization. ParseDictionary
 * reports a bad text by returning false, while LoadDictionary throws an AssetError that names the
 * file and the line.
 */
#include "platform/framework/localization.h"

#include "platform/core/errors.h"
#include "platform/core/log.h"
#include "platform/framework/xml_localization_helper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Kavren {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

const std::string kOpening =
    "<Dictionaries>\n<Dictionary Language='English'>\n<String Key='A' Value='1 &lt; 2'/>\n";
const std::string kClosing = "</Dictionary></Dictionaries>";

TEST(Localization, TakesOnlyTheStringsOfTheCurrentLanguage) {
    Localization texts;
    // The French strings must be passed over entirely: otherwise A would be given twice and B
    // would exist. Unknown elements such as Note are skipped, even with a Key and a Value.
    ASSERT_TRUE(XmlLocalizationHelper(texts).ParseDictionary(
        kOpening + "<Note Key='B' Value='x'/></Dictionary><Other/><Dictionary Language='French'>" +
        "<String Key='A' Value='un'/><String Key='B' Value='deux'/>" + kClosing));
    EXPECT_EQ(texts.GetString("A"), "1 < 2");
    EXPECT_FALSE(texts.HasRawString("B"));
}

TEST(Localization, AMissingKeyIsAnErrorAndStillShowsSomething) {
    std::string errors;
    Log::SetSink([&](LogKind kind, std::string_view text) { errors += kind == LogKind::Error ? text : ""; });
    EXPECT_THAT(Localization().GetString("Common.Gold"), HasSubstr("Common.Gold"));
    // The sink writes to a local string, so it is removed before that string goes away.
    Log::SetSink(nullptr);
    EXPECT_THAT(errors, HasSubstr("Common.Gold"));
}

TEST(Localization, AMalformedDictionaryIsNamedWithItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {kOpening + "<String Key='A' Value='again'/>" + kClosing, "line 4: the key 'A' is given twice"},
        {kOpening + "<String Key='B'/>" + kClosing, "line 4: <String> has no Value"},
        {kOpening + "</Dictionaries></Dictionary>", "line 4: malformed XML"},
        {"<Dictionaries><Dictionary/></Dictionaries>", "line 1: <Dictionary> has no Language"},
        {"<Strings/>", "line 1: the root element"},
    };
    for (const auto& [xml, error] : cases) {
        // A fresh object for each case, since a key A left from the case before would count as
        // given twice.
        Localization texts;
        EXPECT_THAT([&] { XmlLocalizationHelper(texts).LoadDictionary("Default.xml", xml); },
                    ThrowsMessage<AssetError>(StartsWith("Default.xml: " + error)));
    }

    const std::string whole = kOpening + kClosing;
    // Every shorter prefix must be refused, from no text at all to one that lacks just the last
    // bracket.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        Localization texts;
        EXPECT_FALSE(XmlLocalizationHelper(texts).ParseDictionary(whole.substr(0, length))) << length;
    }
}

} // namespace
} // namespace Kavren
