/*
 * Checks how YAML templates become JSON trees: typing of values, includes with parameters,
 * overriding, repetition and errors. The fixture writes a button part that most of the include
 * tests build on, and Bake turns one form into JSON. Values marked $at record the source line a
 * component came from, so the line breaks in the test sources are part of what is expected.
 */
#include "bake/bake_fixture.h"
#include "bake/templates/templates.h"

#include <nlohmann/json.hpp>

namespace Kavren::Bake {
namespace {

using Json = nlohmann::ordered_json;
using testing::StartsWith;

class BakeTemplate : public BakeFixture {
protected:
    BakeTemplate() {
        Write("parts/button.yaml", R"(params: {size: [200, 100], icon: }
name: Button
rect: {size: ${size}}
components:
  Image: {sprite: green, color: "#FFFFFF", icon: ${icon}}
  Button:
children:
  - components: {Text: {text: "${label}", hint: "Tap ${label}"}}
)");
    }

    Json Bake(const std::string& yaml) {
        Write("templates/UI/Form.yaml", yaml);
        EXPECT_EQ(Errors(BakeTemplates), "");
        return Json::parse(Baked("UI/Form.json"));
    }
};

TEST_F(BakeTemplate, TypesScalarsAndKeepsTheOrderOfComponents) {
    // The ordered JSON type compares keys in order, so Z must stay ahead of A. A quoted 1 remains
    // text, the tag turns into text although it reads as a number, and the missing name is taken
    // from the file.
    EXPECT_EQ(Bake("tag: 7\ncomponents:\n  Z: {a: 1, b: -0.5, c: true, d: \"1\", e: [x, 2]}\n  A:\n"),
              Json::parse(R"({
        "$at": "content/templates/UI/Form.yaml:1", "name": "Form", "tag": "7", "components": {
            "Z": {"$at": "content/templates/UI/Form.yaml:3", "a": 1, "b": -0.5, "c": true, "d": "1", "e": ["x", 2]},
            "A": {"$at": "content/templates/UI/Form.yaml:4"}}})"));
}

TEST_F(BakeTemplate, KeysBesideAnIncludeOverrideMergeAndAppend) {
    Json button = Bake(R"(children:
  - include: button
    with: {label: 5}
    name: Resume
    rect: {pos: [1, 2]}
    components: {Image: {sprite: red}}
    children: [{name: Badge}]
)")["children"][0];
    EXPECT_EQ(button["name"], "Resume");
    EXPECT_EQ(button["rect"], Json::parse(R"({"size": [200, 100], "pos": [1, 2]})"));
    // Keys merge one by one: the sprite is replaced and the colour stays. The location moves to
    // the overriding line, while the untouched Text below keeps that of the part.
    EXPECT_EQ(
        button["components"]["Image"],
        Json::parse(R"({"$at": "content/templates/UI/Form.yaml:6", "sprite": "red", "color": "#FFFFFF"})"));
    // A value that is nothing but a placeholder keeps the type of its argument, so 5 stays a
    // number; inside longer text it becomes part of the string.
    EXPECT_EQ(button["children"][0]["components"]["Text"],
              Json::parse(R"({"$at": "content/parts/button.yaml:8", "text": 5, "hint": "Tap 5"})"));
    EXPECT_EQ(button["children"][1]["name"], "Badge");

    // Unlike pos above, an anchor replaces the inherited rectangle, so the part's size is gone.
    EXPECT_EQ(Bake("{include: button, with: {label: a}, rect: {anchor: stretch}}")["rect"],
              Json::parse(R"({"anchor": "stretch"})"));
}

TEST_F(BakeTemplate, PartsNestRepeatAndAreBakedAgainWhenEdited) {
    // The size passes through two levels, from the form to the row to the button, and each makes
    // one button per entry.
    Write("parts/row.yaml",
          "children: [{include: button, with: {size: ${size}}, each: [{label: A}, {label: B}]}]");
    Json root = Bake("{include: row, with: {size: [3, 4]}}");
    ASSERT_EQ(root["children"].size(), 2u);
    EXPECT_EQ(root["children"][1]["rect"]["size"], Json::parse("[3, 4]"));
    EXPECT_EQ(root["children"][1]["children"][0]["components"]["Text"]["text"], "B");

    // Only the part changes and the form is written with the same text, so the new result appears
    // only if the bake tracks the parts a form includes.
    Write("parts/row.yaml", "scale: ${size}");
    EXPECT_EQ(Bake("{include: row, with: {size: [3, 4]}}")["scale"], Json::parse("[3, 4]"));
}

TEST_F(BakeTemplate, NamesTheLineOfAFault) {
    Write("parts/loop.yaml", "children: [{include: loop}]");
    // An unquoted #FFF is a comment in YAML, which leaves the colour empty. The alias inside its
    // own anchor nests without end and is stopped by a limit on depth. A missing value is reported
    // where the part is included, with the place of its use added.
    const std::pair<std::string, std::string> cases[] = {
        {"children:\n  - postion: [0, 0, 0]", "templates/T.yaml:2: unknown key 'postion'"},
        {"name: a\nname: b", "templates/T.yaml:2: the key 'name' is given twice"},
        {"name: a\n  tag: b", "templates/T.yaml:2: "},
        {"name: a\ninclude: nothing", "templates/T.yaml:2: there is no part content/parts/nothing.yaml"},
        {"include: loop", "parts/loop.yaml:1: the part 'loop' ends up including itself"},
        {"children:\n  - include: button",
         "templates/T.yaml:2: no value for ${label}, used at content/parts/button.yaml:8"},
        {"include: button\nwith:\n  label: a\n  lable: b",
         "templates/T.yaml:4: content/parts/button.yaml has no parameter 'lable'"},
        {"with: {a: 1}", "templates/T.yaml:1: 'with' and 'each' need an 'include'"},
        {"components:\n  Image:\n    color: #FFF", "templates/T.yaml:3: 'color' has no value"},
        {"components: [Image]", "templates/T.yaml:1: 'components' must be a map"},
        {"children: &a [{children: *a}]", "templates/T.yaml:1: nested too deeply"},
    };
    for (const auto& [yaml, error] : cases) {
        Write("templates/T.yaml", yaml);
        EXPECT_THAT(Errors(BakeTemplates), StartsWith("content/" + error));
    }
}

} // namespace
} // namespace Kavren::Bake
