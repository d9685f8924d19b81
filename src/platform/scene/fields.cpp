/*
 * Reads the JSON of a template into typed members and reports mistakes with the place they came
 * from. A Fields looks up keys in one map and hands out each value as a FieldValue, which checks
 * the kind and converts it through the ReadField overloads. Nested maps make a new Fields with the
 * same source. Both classes hold pointers and views into the JSON, which must outlive them.
 */
#include "platform/scene/fields.h"

#include "platform/core/errors.h"
#include "platform/scene/blueprint.h"
#include "platform/scene/template.h"
#include "platform/scene/template_copy.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Kavren {

namespace {
using JsonValue = nlohmann::ordered_json;

constexpr std::string_view kLocationKey = "$at";

template <class Vector>
void ReadVector(const FieldValue& value, Vector& out) {
    // A lone number fills every component, so 2 reads as (2, 2, 2) for a Vec3. A list must match
    // the length exactly; it is never padded or cut.
    if (!value.IsList()) {
        out = Vector(value.AsFloat());
        return;
    }
    const std::vector<FieldValue> numbers = value.AsList();
    if (static_cast<int>(numbers.size()) != Vector::length())
        value.Fail(fmt::format("expected {} numbers", Vector::length()));
    for (int i = 0; i < Vector::length(); ++i)
        out[i] = numbers[i].AsFloat();
}
} // namespace

bool FieldValue::AsBool() const {
    if (!m_Json->is_boolean())
        Fail("expected true or false");
    return m_Json->get<bool>();
}

int FieldValue::AsInt() const {
    // A number written as 3.0 is stored as floating point and is refused. The second test catches
    // values out of range: no int equals 3000000000, so the comparison with the saturated value
    // fails before get<int> could cut it short.
    if (!m_Json->is_number_integer() || m_Json->get<double>() != SaturateToInt(m_Json->get<std::int64_t>()))
        Fail("expected a whole number");
    return m_Json->get<int>();
}

float FieldValue::AsFloat() const {
    if (!m_Json->is_number())
        Fail("expected a number");
    return m_Json->get<float>();
}

std::string FieldValue::AsString() const {
    // Lets a text field be written without quotes: 12 gives "12".
    if (m_Json->is_number())
        return m_Json->dump();
    if (!m_Json->is_string())
        Fail("expected a text");
    return m_Json->get<std::string>();
}

Node& FieldValue::AsNode() const {
    const std::string reference = AsString();
    // Resolving happens in two steps: the reference picks a node of the template, then the copy
    // being made gives the live node that stands for it. Without an owner no reference resolves,
    // and with one `Copy` must be set too.
    const Blueprint* target = m_Source.Owner ? m_Source.Owner->Resolve(reference) : nullptr;
    if (!target)
        Fail("there is no node \"" + reference + '"');
    Node* node = m_Source.Copy->NodeOf(*target);
    if (!node)
        Fail("the node \"" + reference + "\" has been destroyed");
    return *node;
}

bool FieldValue::IsList() const {
    return m_Json->is_array();
}

std::vector<FieldValue> FieldValue::AsList() const {
    if (!IsList())
        Fail("expected a list");
    std::vector<FieldValue> elements;
    elements.reserve(m_Json->size());
    // Elements keep the key of the list, so an error in one of them names the whole field.
    for (const JsonValue& element : *m_Json)
        elements.emplace_back(element, m_Source, m_Key);
    return elements;
}

void FieldValue::AsMap(const std::function<void(Fields&)>& read) const {
    if (!m_Json->is_object() && !m_Json->is_null())
        Fail("expected a map");
    // A null map counts as empty. The check for unknown keys has to come after `read`, since a key
    // becomes known only by being asked for.
    Fields fields(*m_Json, m_Source);
    read(fields);
    fields.RejectUnknownKeys();
}

void FieldValue::Fail(const std::string& reason) const {
    throw AssetError(std::string(m_Source.Location),
                     fmt::format("{}: {}: {}", m_Source.Subject, m_Key, reason));
}

void ReadField(const FieldValue& value, bool& out) {
    out = value.AsBool();
}

void ReadField(const FieldValue& value, int& out) {
    out = value.AsInt();
}

void ReadField(const FieldValue& value, float& out) {
    out = value.AsFloat();
}

void ReadField(const FieldValue& value, std::string& out) {
    out = value.AsString();
}

void ReadField(const FieldValue& value, Vec2& out) {
    ReadVector(value, out);
}

void ReadField(const FieldValue& value, Vec3& out) {
    ReadVector(value, out);
}

void ReadField(const FieldValue& value, Vec4& out) {
    ReadVector(value, out);
}

void ReadField(const FieldValue& value, Rgba& out) {
    const std::optional<Rgba> color = Rgba::Parse(value.AsString());
    if (!color)
        value.Fail("expected a colour such as \"#FFF3D6\"");
    out = *color;
}

void ReadField(const FieldValue& value, Node*& out) {
    out = &value.AsNode();
}

void ReadField(const FieldValue& value, const Template*& out) {
    const std::string path = "Assets/GameMain/" + value.AsString() + ".json";
    try {
        out = &Template::Load(path);
    } catch (const AssetError& error) {
        // Fails again through the field that names the template, so the message leads to the
        // reference as well as to the cause.
        value.Fail(error.what());
    }
}

Fields::Fields(const JsonValue& map, const FieldSource& source)
    : m_Map(&map), m_Source(source), m_Asked(map.size()) {
    if (!map.is_object() && !map.is_null())
        Fail("expected a map");
    // Asking for this key also marks it as known, so RejectUnknownKeys lets it pass. From here on,
    // values and errors of this map carry its own location instead of the outer one, as a view
    // into the JSON text.
    if (const std::optional<FieldValue> at = Find(kLocationKey); at && at->Json().is_string())
        m_Source.Location = at->Json().get_ref<const std::string&>();
}

std::optional<FieldValue> Fields::Find(std::string_view key) {
    if (m_Map->is_null())
        return std::nullopt;
    std::size_t index = 0;
    for (const auto& [name, value] : m_Map->get_ref<const JsonValue::object_t&>()) {
        if (name == key) {
            // Marked by position, which RejectUnknownKeys relies on when it walks the map in the
            // same order.
            m_Asked[index] = true;
            // Passes the map's own `name` rather than `key`, because the value keeps only a view
            // and the caller's text may be gone sooner.
            return FieldValue(value, m_Source, name);
        }
        ++index;
    }
    return std::nullopt;
}

FieldValue Fields::Get(std::string_view key) {
    const std::optional<FieldValue> value = Find(key);
    if (!value)
        Fail(fmt::format("the field \"{}\" is required", key));
    return *value;
}

void Fields::Fail(const std::string& reason) const {
    throw AssetError(std::string(m_Source.Location), fmt::format("{}: {}", m_Source.Subject, reason));
}

void Fields::RejectUnknownKeys() const {
    // Safe for a null map too: `m_Asked` is then empty and the iterator is not read.
    auto entry = m_Map->begin();
    for (const bool asked : m_Asked) {
        if (!asked)
            Fail("unknown key \"" + entry.key() + '"');
        ++entry;
    }
}

// Gives the position in `names`, which Choice casts to the enumeration. With names {"a", "b"}, "b"
// gives 1, so the values must count up from 0 in the order of the names.
int Fields::IndexOf(const FieldValue& value, std::initializer_list<std::string_view> names) {
    const std::string given = value.AsString();
    const auto found = std::find(names.begin(), names.end(), given);
    if (found != names.end())
        return static_cast<int>(found - names.begin());

    std::string reason = '"' + given + "\" is not one of:";
    for (const std::string_view name : names)
        reason += fmt::format(" {}", name);
    value.Fail(reason);
}

} // namespace Kavren
