#pragma once

#include "platform/core/math.h"
#include "platform/scene/node.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Kavren {

class Fields;
class Template;

/// Where a set of fields comes from: for error messages, and to find the nodes that they name.
struct FieldSource {
    /// "file.yaml:line", or the template's path.
    std::string_view Location;
    /// The component's type, or "node".
    std::string_view Subject;
    const Blueprint* Owner = nullptr;
    const TemplateCopy* Copy = nullptr;
};

/// One value that a template gives a component. Each reader throws `AssetError`, with the source file and
/// line, when the value is of another kind.
class FieldValue {
public:
    FieldValue(const nlohmann::ordered_json& json, const FieldSource& source, std::string_view key)
        : m_Json(&json), m_Source(source), m_Key(key) {}

    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    /// A number reads as its digits.
    std::string AsString() const;
    /// The node that a path or "@Name" leads to.
    Node& AsNode() const;
    bool IsList() const;
    std::vector<FieldValue> AsList() const;
    /// Reads a nested map; a key that `read` does not ask for is an error.
    void AsMap(const std::function<void(Fields&)>& read) const;
    [[noreturn]] void Fail(const std::string& reason) const;
    const nlohmann::ordered_json& Json() const { return *m_Json; }

private:
    const nlohmann::ordered_json* m_Json;
    FieldSource m_Source;
    std::string_view m_Key;
};

// Further field types add their own overload.
void ReadField(const FieldValue& value, bool& out);
void ReadField(const FieldValue& value, int& out);
void ReadField(const FieldValue& value, float& out);
void ReadField(const FieldValue& value, std::string& out);
/// A single number stands for all components.
void ReadField(const FieldValue& value, Vec2& out);
void ReadField(const FieldValue& value, Vec3& out);
void ReadField(const FieldValue& value, Vec4& out);
void ReadField(const FieldValue& value, Rgba& out);
void ReadField(const FieldValue& value, Node*& out);
/// A path under "Assets/GameMain/" without the extension.
void ReadField(const FieldValue& value, const Template*& out);

template <class T, class = std::enable_if_t<std::is_convertible_v<T*, Component*>>>
void ReadField(const FieldValue& value, T*& out) {
    out = value.AsNode().Get<T>();
    if (!out)
        value.Fail("that node has no " + std::string(TypeName<T>()));
}

/// A record with a `Bind` of its own is read from a nested map.
template <class T>
auto ReadField(const FieldValue& value, T& out) -> decltype(out.Bind(std::declval<Fields&>())) {
    value.AsMap([&out](Fields& fields) { out.Bind(fields); });
}

template <class T>
void ReadField(const FieldValue& value, std::vector<T>& out) {
    out.clear();
    for (const FieldValue& element : value.AsList())
        ReadField(element, out.emplace_back());
}

/// The fields that a template gives one component. A key that the component does not ask for is an error.
class Fields {
public:
    /// `map` is an object, or null for no fields.
    Fields(const nlohmann::ordered_json& map, const FieldSource& source);

    template <class T>
    void Required(std::string_view key, T& out) {
        ReadField(Get(key), out);
    }
    /// Leaves `out` as it is when the template does not set the field.
    template <class T>
    void Optional(std::string_view key, T& out) {
        if (const std::optional<FieldValue> value = Find(key))
            ReadField(*value, out);
    }
    /// An optional enumeration, by the names of its values in their order.
    template <class Enum>
    void Choice(std::string_view key, Enum& out, std::initializer_list<std::string_view> names) {
        if (const std::optional<FieldValue> value = Find(key))
            out = static_cast<Enum>(IndexOf(*value, names));
    }

    std::optional<FieldValue> Find(std::string_view key);
    FieldValue Get(std::string_view key);
    [[noreturn]] void Fail(const std::string& reason) const;
    void RejectUnknownKeys() const;
    const FieldSource& Source() const { return m_Source; }

private:
    static int IndexOf(const FieldValue& value, std::initializer_list<std::string_view> names);

    const nlohmann::ordered_json* m_Map;
    FieldSource m_Source;
    std::vector<bool> m_Asked;
};

} // namespace Kavren
