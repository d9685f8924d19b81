/*
 * Flattens a node tree. A node with an `include` starts out as the named part, filled in with the
 * node's `with` and resolved in its turn, and the node's own keys are then laid over it by
 * `Override`. `ResolveNode` and `ResolveChildren` call each other down the tree; the depth grows
 * only on entering a part, not with ordinary nesting. A part is parsed once and kept, but its
 * placeholders are filled in anew for each include.
 */
#include "bake/templates/includes.h"

#include "bake/templates/parameters.h"

#include <algorithm>

#include <fmt/core.h>

namespace Kavren::Bake {

namespace {

/// A part may hold another copy of itself through an argument, so a circle shows only by its depth.
constexpr int kMaxIncludeDepth = 32;

/// The map's value under `key`, which is added empty if it is not there.
Yaml& Slot(Yaml& map, const std::string& key) {
    for (Yaml& item : map.items) {
        if (item.key == key)
            return item;
    }
    map.kind = Yaml::Kind::Map;
    return map.items.emplace_back(Yaml{.at = map.at, .key = key});
}

// Merges one level only: a key of `overrides` replaces the whole value in `base`, even if both are
// maps.
void MergeKeys(Yaml& base, const Yaml& overrides) {
    base.AsMap();
    base.at = overrides.at;
    for (const Yaml& item : overrides.AsMap())
        Slot(base, item.key) = item;
}

/// Size and position mean something else in such a rectangle, so they cannot be inherited to or from one.
bool Stretches(const Yaml& rect) {
    const Yaml* anchor = rect.Find("anchor");
    return rect.Find("inset") ||
           (anchor && (anchor->IsList() || anchor->text.find("stretch") != std::string::npos));
}

// Components merge field by field, and children are added after those already there. A rect that
// only gives a position keeps the part's size, unless either side stretches; then it replaces the
// part's rect whole, as other keys do.
void Override(Yaml& node, const Yaml& item) {
    Yaml& slot = Slot(node, item.key);
    if (item.key == "components") {
        for (const Yaml& component : item.AsMap())
            MergeKeys(Slot(slot, component.key), component);
    } else if (item.key == "children") {
        slot.kind = Yaml::Kind::List;
        slot.items.insert(slot.items.end(), item.items.begin(), item.items.end());
    } else if (item.key == "rect" && !Stretches(item) && !Stretches(slot)) {
        MergeKeys(slot, item);
    } else {
        slot = item;
    }
}

} // namespace

Yaml IncludeResolver::ResolveNode(const Yaml& node, int depth) {
    node.AllowKeys({"name", "tag", "layer", "active", "position", "rotation", "scale", "rect", "components",
                    "children", "include", "with"});
    Yaml result{.kind = Yaml::Kind::Map};
    const Yaml* arguments = node.Find("with");
    if (const Yaml* include = node.Find("include")) {
        if (depth == kMaxIncludeDepth)
            include->Fail(fmt::format("the part '{}' ends up including itself", include->AsString()));
        const Yaml none{.at = node.at};
        result = ResolveNode(ApplyParameters(Part(*include), arguments ? *arguments : none), depth + 1);
    } else if (arguments) {
        arguments->Fail("'with' and 'each' need an 'include' beside them");
    }

    // From here on, messages point at the including node rather than at the root of the part.
    result.at = node.at;
    for (const Yaml& item : node.items) {
        if (item.key == "children")
            Override(result, ResolveChildren(item, depth));
        else if (item.key != "include" && item.key != "with")
            Override(result, item);
    }
    return result;
}

Yaml IncludeResolver::ResolveChildren(const Yaml& children, int depth) {
    Yaml result{.kind = Yaml::Kind::List, .at = children.at, .key = children.key};
    for (const Yaml& child : children.AsList()) {
        const Yaml* each = child.Find("each");
        if (!each) {
            result.items.push_back(ResolveNode(child, depth));
            continue;
        }
        // One copy for each entry, whose keys win over those of a `with` shared by all copies. An
        // empty list yields no nodes.
        for (const Yaml& arguments : each->AsList()) {
            Yaml copy = child;
            // `ResolveNode` does not allow this key, so it has to be gone before the call.
            std::erase_if(copy.items, [](const Yaml& item) { return item.key == "each"; });
            MergeKeys(Slot(copy, "with"), arguments);
            result.items.push_back(ResolveNode(copy, depth));
        }
    }
    return result;
}

const Yaml& IncludeResolver::Part(const Yaml& name) {
    if (const auto parsed = m_Parsed.find(name.AsString()); parsed != m_Parsed.end())
        return parsed->second;
    const auto source = std::ranges::find(m_Sources, name.text, &Source::name);
    if (source == m_Sources.end())
        name.Fail(fmt::format("there is no part content/parts/{}.yaml", name.text));
    // The right side is evaluated first, so a part that fails to parse leaves no empty entry
    // behind.
    return m_Parsed[name.text] = ParseWithPlaceholders(*source);
}

} // namespace Kavren::Bake
