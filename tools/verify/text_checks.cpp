/*
 * Checks the marks in texts that code fills in, then walks the JSON of each baked template for its
 * text fields.
 */
#include "verify/checks.h"

#include "bake/core/files.h"

#include <nlohmann/json.hpp>

namespace Kavren::Bake {

namespace {

/// The texts that code fills in, with the number of "$" places that each must have.
constexpr std::pair<const char*, int> kFilledTexts[] = {
    {"SkillForm.TopTitle", 1},
    {"EndlessSkillForm.SelectSkill", 1},
    {"TreasureBox.Cd", 3},
};

void CheckShownTexts(Content& content, const nlohmann::json& value) {
    if (!value.is_structured())
        return;
    // contains is false for an array, and must come first, since reading a missing key of a const
    // object is undefined.
    if (value.contains("$at") && value.contains("text") && value["text"].is_string())
        content.NeedKeyOrText({{value["$at"]}, "text"}, value["text"]);
    // A node with a text is searched further too, as its children may hold more.
    for (const nlohmann::json& inner : value)
        CheckShownTexts(content, inner);
}

} // namespace

void CheckTexts(Content& content) {
    for (const auto& [key, places] : kFilledTexts)
        content.NeedMarks(key, '$', places, places);
    for (const std::string& path : content.Templates())
        CheckShownTexts(content, nlohmann::json::parse(ReadFile(content.AssetFolder() / path)));
}

} // namespace Kavren::Bake
