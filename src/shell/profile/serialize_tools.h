#pragma once

#include "platform/framework/record.h"

#include <algorithm>
#include <optional>
#include <utility>

/// Records, lists and dictionaries as the JSON texts that the save holds. Each reader gives nothing for a
/// text that does not parse.
namespace Kavren::SerializeTools {

/// A dictionary that keeps the order of insertion.
template <class Key, class Value>
using Dictionary = std::vector<std::pair<Key, Value>>;

template <class T>
std::string ToJson(T record) {
    return Archive::Write([&](Archive& archive) { record.Serialize(archive); });
}

template <class T>
std::optional<T> FromJson(std::string_view json) {
    T record;
    if (!Archive::Read(json, [&](Archive& archive) { record.Serialize(archive); }))
        return std::nullopt;
    return record;
}

template <class T>
struct ListSerialization {
    std::vector<T> target;

    void Serialize(Archive& archive) { archive("target", target); }
};

template <class Key, class Value>
struct DictionarySerialization {
    std::vector<Key> keys;
    std::vector<Value> values;

    void Serialize(Archive& archive) {
        archive("keys", keys);
        archive("values", values);
    }
};

template <class T>
std::string ListToJson(std::vector<T> list) {
    return ToJson(ListSerialization<T>{std::move(list)});
}

template <class T>
std::optional<std::vector<T>> ListFromJson(std::string_view json) {
    auto read = FromJson<ListSerialization<T>>(json);
    if (!read)
        return std::nullopt;
    return std::move(read->target);
}

template <class Key, class Value>
std::string DicToJson(const Dictionary<Key, Value>& dictionary) {
    DictionarySerialization<Key, Value> lists;
    for (const auto& [key, value] : dictionary) {
        lists.keys.push_back(key);
        lists.values.push_back(value);
    }
    return ToJson(std::move(lists));
}

/// What the longer of the two lists has over is dropped; a repeated key is a failure.
template <class Key, class Value>
std::optional<Dictionary<Key, Value>> DicFromJson(std::string_view json) {
    auto lists = FromJson<DictionarySerialization<Key, Value>>(json);
    if (!lists)
        return std::nullopt;
    Dictionary<Key, Value> dictionary;
    for (std::size_t i = 0; i < std::min(lists->keys.size(), lists->values.size()); ++i) {
        const auto key = lists->keys.begin() + static_cast<std::ptrdiff_t>(i);
        if (std::find(lists->keys.begin(), key, *key) != key)
            return std::nullopt;
        dictionary.emplace_back(*key, std::move(lists->values[i]));
    }
    return dictionary;
}

} // namespace Kavren::SerializeTools
