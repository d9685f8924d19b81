/*
 * Turns YAML text into a tree of plain values and reads typed data out of it. Parse loads the text
 * with yaml-cpp, and Convert copies the result recursively, noting each value's line and refusing
 * duplicate keys. The `As` readers check the kind of one value; Find and At look up a key in a
 * map, and the `Or` readers combine the two. Failures throw an error that carries the value's
 * place.
 */
#include "bake/core/yaml.h"

#include "bake/core/text.h"

#include <algorithm>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace Kavren::Bake {

namespace {

/// An alias may refer to the value that holds it, which would never end.
constexpr int kMaxDepth = 100;

// `at` is set first, so that even the depth check can name a place. yaml-cpp counts lines from 0,
// hence the + 1 for each child.
Yaml Convert(const YAML::Node& node, const Location& at, int depth) {
    Yaml value{.at = at};
    if (depth > kMaxDepth)
        value.Fail("nested too deeply");
    if (node.IsScalar()) {
        value.kind = Yaml::Kind::Scalar;
        value.text = node.Scalar();
        // yaml-cpp gives a quoted scalar the tag `!`, which a plain one does not get.
        value.quoted = node.Tag() == "!";
    } else if (node.IsSequence()) {
        value.kind = Yaml::Kind::List;
        for (const YAML::Node& item : node)
            value.items.push_back(Convert(item, {at.file, item.Mark().line + 1}, depth + 1));
    } else if (node.IsMap()) {
        value.kind = Yaml::Kind::Map;
        for (const auto& entry : node) {
            Yaml item = Convert(entry.second, {at.file, entry.first.Mark().line + 1}, depth + 1);
            if (!entry.first.IsScalar())
                item.Fail("a key must be a plain word");
            item.key = entry.first.Scalar();
            // Find goes through AsMap, so `kind` must already be Map here.
            if (value.Find(item.key))
                item.Fail(fmt::format("the key '{}' is given twice", item.key));
            value.items.push_back(std::move(item));
        }
    }
    return value;
}

[[noreturn]] void FailKind(const Yaml& value, std::string_view expected) {
    const std::string subject = value.key.empty() ? "this" : "'" + value.key + "'";
    const std::string found = value.IsScalar() ? ", not '" + value.text + "'" : "";
    value.Fail(fmt::format("{} must be {}{}", subject, expected, found));
}

} // namespace

Yaml Yaml::Parse(const std::string& text, const std::string& file) {
    try {
        const YAML::Node root = YAML::Load(text);
        return Convert(root, {file, std::max(root.Mark().line, 0) + 1}, 0);
    } catch (const YAML::Exception& error) {
        throw ContentError({file, error.mark.line + 1}, error.msg);
    }
}

const std::vector<Yaml>& Yaml::AsList() const {
    if (!IsList() && !IsNull())
        FailKind(*this, "a list");
    return items;
}

const std::vector<Yaml>& Yaml::AsMap() const {
    if (!IsMap() && !IsNull())
        FailKind(*this, "a map");
    return items;
}

const std::string& Yaml::AsString() const {
    if (!IsScalar())
        FailKind(*this, "a text");
    return text;
}

int Yaml::AsInt() const {
    // A list or a map has empty text, which spells no number, so it fails here too. `1.5` fails as
    // well, because the whole text must be used up.
    if (const std::optional<int> number = ParseNumber<int>(text))
        return *number;
    FailKind(*this, "a whole number");
}

float Yaml::AsFloat() const {
    if (const std::optional<float> number = ParseNumber<float>(text))
        return *number;
    FailKind(*this, "a number");
}

bool Yaml::AsBool() const {
    if (text != "true" && text != "false")
        FailKind(*this, "true or false");
    return text == "true";
}

std::vector<float> Yaml::AsFloats(std::size_t count) const {
    if (!IsList() || items.size() != count)
        FailKind(*this, fmt::format("a list of {} numbers", count));
    std::vector<float> numbers;
    for (const Yaml& item : items)
        numbers.push_back(item.AsFloat());
    return numbers;
}

void Yaml::AllowKeys(std::initializer_list<std::string_view> allowed) const {
    for (const Yaml& item : AsMap()) {
        if (std::find(allowed.begin(), allowed.end(), item.key) == allowed.end())
            item.Fail(fmt::format("unknown key '{}' (known: {})", item.key, fmt::join(allowed, ", ")));
    }
}

// The result points into `items` and lasts only as long as they do. An empty value has no keys and
// gives null; a scalar or a list throws.
const Yaml* Yaml::Find(std::string_view name) const {
    for (const Yaml& item : AsMap()) {
        if (item.key == name)
            return &item;
    }
    return nullptr;
}

const Yaml& Yaml::At(std::string_view name) const {
    if (const Yaml* item = Find(name))
        return *item;
    Fail(fmt::format("the key '{}' is missing", name));
}

// The fallback stands in only for a missing key: a key that is there with the wrong kind of value
// still throws.
std::string Yaml::StringOr(std::string_view name, const std::string& fallback) const {
    const Yaml* item = Find(name);
    return item ? item->AsString() : fallback;
}

int Yaml::IntOr(std::string_view name, int fallback) const {
    const Yaml* item = Find(name);
    return item ? item->AsInt() : fallback;
}

float Yaml::FloatOr(std::string_view name, float fallback) const {
    const Yaml* item = Find(name);
    return item ? item->AsFloat() : fallback;
}

bool Yaml::BoolOr(std::string_view name, bool fallback) const {
    const Yaml* item = Find(name);
    return item ? item->AsBool() : fallback;
}

} // namespace Kavren::Bake
