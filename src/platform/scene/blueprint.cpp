/*
 * Parses a JSON tree of nodes into a flat list and resolves path references between them. Nodes
 * are stored parent first, so a node and its descendants fill one unbroken range of indices, which
 * the lookup by name depends on. Component and rect values are not converted here but kept as
 * pointers into the parsed JSON, which the tree must therefore hold on to.
 */
#include "platform/scene/blueprint.h"

#include "platform/core/errors.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

namespace Kavren {

namespace {
using JsonValue = nlohmann::ordered_json;

std::vector<Blueprint::Part> ReadParts(const FieldValue& components) {
    std::vector<Blueprint::Part> parts;
    if (components.Json().is_null())
        return parts;
    if (!components.Json().is_object())
        components.Fail("expected a map");
    for (const auto& [type, values] : components.Json().get_ref<const JsonValue::object_t&>()) {
        if (type != "$at")
            parts.push_back({type, &values});
    }
    return parts;
}

const Blueprint* Follow(const Blueprint& from, std::string_view step) {
    if (step == ".")
        return &from;
    if (step == "..")
        return from.Parent;
    if (step.starts_with('@'))
        return from.Tree->FindNamed(step.substr(1), from);
    // Compares direct children alone, and the first of several with the same name wins.
    const auto child = std::find_if(from.Children.begin(), from.Children.end(),
                                    [step](const Blueprint* node) { return node->Name == step; });
    return child == from.Children.end() ? nullptr : *child;
}
} // namespace

const Blueprint* Blueprint::Resolve(std::string_view reference) const {
    const std::size_t slash = reference.find('/');
    const Blueprint* next = Follow(*this, reference.substr(0, slash));
    // Takes one step and lets the node it reaches resolve the rest: "../Door" goes to the parent,
    // which then looks for its child "Door". A step that leads nowhere, such as ".." at the root,
    // makes the whole result null.
    return next && slash != std::string_view::npos ? next->Resolve(reference.substr(slash + 1)) : next;
}

BlueprintTree::BlueprintTree(std::string_view json, std::string path) : m_Path(std::move(path)) {
    try {
        m_Json = std::make_unique<JsonValue>(JsonValue::parse(json));
    } catch (const JsonValue::exception& error) {
        throw AssetError(m_Path, error.what());
    }
    Fields fields(*m_Json, {m_Path, "node"});
    Read(fields, nullptr);
    fields.RejectUnknownKeys();
}

BlueprintTree::~BlueprintTree() = default;

const Blueprint& BlueprintTree::Read(Fields& fields, const Blueprint* parent) {
    // This reference is used throughout the recursion below, and children keep pointers to their
    // parents, so `m_Nodes` must not move its elements as it grows.
    Blueprint& node = m_Nodes.emplace_back();
    node.Tree = this;
    node.Parent = parent;
    node.Index = m_Nodes.size() - 1;
    node.Location = fields.Source().Location;
    if (!parent)
        node.Name = std::filesystem::path(m_Path).stem().string();

    Vec3 degrees{0};
    fields.Optional("name", node.Name);
    fields.Optional("tag", node.Tag);
    fields.Optional("layer", node.Layer);
    fields.Optional("active", node.Active);
    fields.Optional("position", node.Position);
    fields.Optional("rotation", degrees);
    fields.Optional("scale", node.Scale);
    node.Rotation = Euler(degrees);
    // Entered before the children are read, so each name's indices rise, as the binary search in
    // `FindNamed` requires.
    m_IndicesByName[node.Name].push_back(node.Index);

    if (const std::optional<FieldValue> rect = fields.Find("rect"))
        node.RectValues = &rect->Json();
    if (const std::optional<FieldValue> components = fields.Find("components"))
        node.Components = ReadParts(*components);
    if (const std::optional<FieldValue> children = fields.Find("children")) {
        for (const FieldValue& child : children->AsList())
            child.AsMap([&](Fields& childFields) { node.Children.push_back(&Read(childFields, &node)); });
    }
    // One past the last descendant. If the root has children A and B, and A has one child, A has
    // index 1 and end 3, and B has index 3.
    node.End = m_Nodes.size();
    return node;
}

const Blueprint* BlueprintTree::FindNamed(std::string_view name, const Blueprint& scope) const {
    const auto named = m_IndicesByName.find(name);
    if (named == m_IndicesByName.end())
        return nullptr;
    const std::vector<std::size_t>& indices = named->second;
    // Finds the first node of that name after the scope itself, and takes it if it lies below the
    // scope; otherwise the first in the whole tree is used. With indices 2 and 7, a scope from 5
    // to 9 gets 7, and one from 3 to 5 gets 2.
    const auto below = std::upper_bound(indices.begin(), indices.end(), scope.Index);
    return &m_Nodes[below != indices.end() && *below < scope.End ? *below : indices.front()];
}

} // namespace Kavren
