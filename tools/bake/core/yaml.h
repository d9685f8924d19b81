#pragma once

#include "bake/core/error.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Kavren::Bake {

/// A YAML value that knows where it was written. Every reader is strict: a wrong kind, a missing key or an
/// unknown one throws a ContentError at that place. It is a plain value, safe to copy and to share between
/// jobs.
struct Yaml {
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    Location at;
    std::string key;         ///< The key this value stands under, when it is in a map.
    std::string text;        ///< A scalar as written.
    bool quoted = false;     ///< A quoted scalar is a string, whatever it looks like.
    std::vector<Yaml> items; ///< A list's or a map's values, in the order written.

    static Yaml Parse(const std::string& text, const std::string& file);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    /// An empty value counts as an empty list, and as an empty map.
    const std::vector<Yaml>& AsList() const;
    const std::vector<Yaml>& AsMap() const;
    const std::string& AsString() const;
    int AsInt() const;
    float AsFloat() const;
    bool AsBool() const;
    /// A list of exactly `count` numbers.
    std::vector<float> AsFloats(std::size_t count) const;

    /// Refuses a map with any key but these.
    void AllowKeys(std::initializer_list<std::string_view> allowed) const;
    const Yaml* Find(std::string_view name) const;
    const Yaml& At(std::string_view name) const;
    std::string StringOr(std::string_view name, const std::string& fallback) const;
    int IntOr(std::string_view name, int fallback) const;
    float FloatOr(std::string_view name, float fallback) const;
    bool BoolOr(std::string_view name, bool fallback) const;

    [[noreturn]] void Fail(const std::string& reason) const { throw ContentError(at, reason); }
};

} // namespace Kavren::Bake
