/*
 * Bakes node trees to JSON in three steps: placeholders are filled in from the template's own
 * defaults, includes are resolved, and the plain tree is written out. `NodeJson` handles the
 * structure of nodes, and `ComponentJson` and `ValueJson` the data in them. `TemplateJson` does
 * the last two steps for a tree that is already at hand.
 */
#include "bake/templates/templates.h"

#include "bake/core/text.h"
#include "bake/templates/includes.h"
#include "bake/templates/parameters.h"

#include <nlohmann/json.hpp>

namespace Kavren::Bake {

namespace {

using Json = nlohmann::ordered_json;

// Quotes keep a text a string, so "12" in quotes stays text while a bare 12 becomes a number.
// Whole numbers are tried before real ones, or 3 would be written as 3.0.
Json ScalarJson(const Yaml& scalar) {
    if (scalar.quoted)
        return scalar.text;
    if (scalar.text == "true" || scalar.text == "false")
        return scalar.AsBool();
    if (const auto whole = ParseNumber<std::int64_t>(scalar.text))
        return *whole;
    if (const auto real = ParseNumber<double>(scalar.text))
        return *real;
    return scalar.text;
}

Json ValueJson(const Yaml& value) {
    if (value.IsNull())
        return nullptr;
    if (value.IsScalar())
        return ScalarJson(value);
    Json json = value.IsList() ? Json::array() : Json::object();
    for (const Yaml& item : value.items) {
        if (value.IsList())
            json.push_back(ValueJson(item));
        else
            json[item.key] = ValueJson(item);
    }
    return json;
}

Json ComponentJson(const Yaml& component) {
    Json json = {{"$at", component.at.ToString()}};
    for (const Yaml& field : component.AsMap()) {
        // The usual cause is a colour without quotes, which YAML reads as a comment.
        if (field.IsNull())
            field.Fail("'" + field.key + "' has no value");
        json[field.key] = ValueJson(field);
    }
    return json;
}

Json NodeJson(const Yaml& node) {
    Json json = {{"$at", node.at.ToString()}};
    for (const Yaml& item : node.items) {
        Json& value = json[item.key];
        // Names and tags stay strings even if they look like numbers or booleans: a node named 7
        // gets "7".
        if (item.key == "name" || item.key == "tag") {
            value = item.AsString();
        } else if (item.key == "components") {
            value = Json::object();
            for (const Yaml& component : item.items)
                value[component.key] = ComponentJson(component);
        } else if (item.key == "children") {
            value = Json::array();
            for (const Yaml& child : item.items)
                value.push_back(NodeJson(child));
        } else {
            // A key with nothing after it becomes an empty object here, whereas an empty component
            // field is an error.
            value = item.IsNull() ? Json::object() : ValueJson(item);
        }
    }
    return json;
}

Outputs BakeTemplate(const Source& source, const std::vector<Source>& parts) {
    const Yaml tree = ParseWithPlaceholders(source);
    // A template gets no arguments, so a placeholder without a default in its `params` fails here.
    Yaml root = ApplyParameters(tree, {.at = tree.at});
    if (!root.Find("name")) {
        root.kind = Yaml::Kind::Map;
        // "menu/shop/Panel" gives "Panel". Without a slash, `rfind` returns `npos`, and adding 1
        // wraps to 0, which takes the whole name.
        const std::string name = source.name.substr(source.name.rfind('/') + 1);
        root.items.insert(root.items.begin(), {Yaml::Kind::Scalar, root.at, "name", name});
    }
    return {{source.name + ".json", TemplateJson(root, parts)}};
}

} // namespace

std::string TemplateJson(const Yaml& root, const std::vector<Source>& parts) {
    return NodeJson(IncludeResolver(parts).Resolve(root)).dump();
}

void BakeTemplates(Context& context) {
    // The jobs share one list of parts and keep it alive between them.
    const auto parts = std::make_shared<const std::vector<Source>>(context.Sources("parts", ".yaml"));
    const Hash partsHash = HashOf(*parts);
    for (const Source& source : context.Sources("templates", ".yaml")) {
        // The key covers all the parts, not just those included, so a change to one part changes
        // the key of each template.
        context.Add({source.file, Hash(partsHash).Add(source.text),
                     [source, parts] { return BakeTemplate(source, *parts); }});
    }
}

} // namespace Kavren::Bake
