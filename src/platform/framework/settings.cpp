/*
 * Keeps the save in a map and moves it to and from JSON text in the store. The constructor loads
 * the text, `Get` converts on reading and drops what does not fit, and `Set` only marks a change,
 * which `Commit` or `Flush` later writes as a whole. `m_Stored` is the good text that was last
 * loaded or written: it is set aside on a rejection and handed over as the backup at the next
 * write. A text that cannot be set aside waits in `m_Unsafe` and holds up writing until it can.
 */
#include "platform/framework/settings.h"

#include "platform/core/log.h"
#include "platform/core/text.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace Kavren {

namespace {

using Json = nlohmann::json;

// Counted in calls of `Commit`: the 120 after a failed attempt only count down, and the next one
// tries again.
constexpr int kFramesBetweenRetries = 120;

/// A damaged save is the world's fault and not the program's, so this is no logged error.
void Report(const std::string& text) {
    Log::Debug("save: " + text);
    fmt::print(stderr, "save: {}\n", text);
}

std::optional<Settings::Value> ValueOf(const Json& json) {
    if (json.is_boolean())
        return json.get<bool>();
    if (json.is_string())
        return json.get<std::string>();
    if (!json.is_number())
        return {};
    // An `int64_t` ends near 9.22e18, and the parser also yields larger unsigned numbers. Anything
    // from 9e18 up stays a double, so that the conversion cannot overflow.
    if (json.is_number_integer() && std::abs(json.get<double>()) < 9e18)
        return json.get<std::int64_t>();
    return json.get<double>();
}

template <class T>
std::optional<T> Exactly(const Settings::Value& value) {
    const T* held = std::get_if<T>(&value);
    return held ? std::optional<T>(*held) : std::nullopt;
}

// The cast must give the same number back: 3000000000 becomes -1294967296, which differs, so it is
// refused.
std::optional<int> AsInt(const Settings::Value& value) {
    const auto* whole = std::get_if<std::int64_t>(&value);
    if (!whole || *whole != static_cast<int>(*whole))
        return {};
    return static_cast<int>(*whole);
}

// Longs are kept as strings, so a plain JSON number is refused here. The digits must fill the
// whole string: "12a" parses as 12 but stops before the end, and a number beyond 64 bits gives an
// error code.
std::optional<std::int64_t> AsLong(const Settings::Value& value) {
    const auto* text = std::get_if<std::string>(&value);
    if (!text)
        return {};
    std::int64_t whole = 0;
    const char* end = text->data() + text->size();
    const std::from_chars_result result = std::from_chars(text->data(), end, whole);
    return result.ec == std::errc() && result.ptr == end ? std::optional(whole) : std::nullopt;
}

// Whole numbers are welcome, since a float whose digits have no point, such as 3, is parsed and
// held as an `int64_t`.
std::optional<float> AsFloat(const Settings::Value& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value))
        return static_cast<float>(*whole);
    const auto* number = std::get_if<double>(&value);
    if (!number || std::abs(*number) > std::numeric_limits<float>::max())
        return {};
    return static_cast<float>(*number);
}

} // namespace

Settings::Settings(std::unique_ptr<SaveStore> store) : m_Store(std::move(store)) {
    const std::optional<std::string> text = m_Store->Read();
    if (!text || Load(*text))
        return;

    SetAside(*text);
    // Makes the next commit write even if the game sets nothing, so that a good text replaces the
    // damaged one.
    m_Changed = true;
    const std::optional<std::string> backup = m_Store->ReadBackup();
    if (backup && Load(*backup)) {
        Report("the file is damaged and has been set aside; its backup is loaded");
        m_Notices.emplace_back("Save damaged: backup restored");
        return;
    }
    if (backup)
        SetAside(*backup);
    Report("the file is damaged and has been set aside; there is no good backup");
    m_Notices.emplace_back("Save damaged: starting anew");
}

// Touches nothing unless the text is a JSON object, so the constructor can go on to the backup
// with an empty map.
bool Settings::Load(const std::string& text) {
    const Json root = Json::parse(text, nullptr, false);
    if (!root.is_object())
        return false;
    // Must come before the loop, because `Reject` sets `m_Stored` aside.
    m_Stored = text;
    for (const auto& member : root.items()) {
        if (std::optional<Value> value = ValueOf(member.value()))
            m_Values.emplace(member.key(), std::move(*value));
        else
            Reject(member.key(), "not a number, a bool or a string");
    }
    return true;
}

// Not const, because a value that fails to convert is removed by `Reject`. The next read of that
// key finds nothing and returns the fallback without another report.
template <class T, class Convert>
T Settings::Get(std::string_view key, T fallback, std::string_view kind, Convert convert) {
    const auto found = m_Values.find(key);
    if (found == m_Values.end())
        return fallback;
    if (std::optional<T> value = convert(found->second))
        return std::move(*value);
    Reject(key, fmt::format("not {}", kind));
    return fallback;
}

bool Settings::Has(std::string_view key) const {
    return m_Values.find(key) != m_Values.end();
}

int Settings::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback, "a 32-bit whole number", AsInt);
}

std::int64_t Settings::GetLong(std::string_view key, std::int64_t fallback) {
    return Get(key, fallback, "a string that holds a 64-bit whole number", AsLong);
}

float Settings::GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback, "a number", AsFloat);
}

bool Settings::GetBool(std::string_view key, bool fallback) {
    return Get(key, fallback, "a bool", Exactly<bool>);
}

std::string Settings::GetString(std::string_view key, std::string fallback) {
    return Get(key, std::move(fallback), "a string", Exactly<std::string>);
}

void Settings::SetInt(std::string_view key, int value) {
    Set(key, std::int64_t{value});
}

void Settings::SetLong(std::string_view key, std::int64_t value) {
    Set(key, std::to_string(value));
}

void Settings::SetFloat(std::string_view key, float value) {
    // By way of its digits, so that the file says 0.3 and not 0.30000001192092896.
    Set(key, *ValueOf(Json::parse(FloatText(std::isfinite(value) ? value : 0))));
}

void Settings::SetBool(std::string_view key, bool value) {
    Set(key, value);
}

void Settings::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

// Setting an equal value does not cause a write. The variant compares kinds as well, so a whole 1
// and a double 1.0 count as different.
void Settings::Set(std::string_view key, Value value) {
    const auto found = m_Values.find(key);
    if (found != m_Values.end() && found->second == value)
        return;
    m_Values.insert_or_assign(std::string(key), std::move(value));
    m_Changed = true;
}

void Settings::Reject(std::string_view key, std::string_view reason) {
    Report(fmt::format("\"{}\" falls back to its default: {}", key, reason));
    if (!m_Stored.empty())
        SetAside(m_Stored);
    if (const auto found = m_Values.find(key); found != m_Values.end())
        m_Values.erase(found);
    m_Changed = true;
}

void Settings::SetAside(const std::string& text) {
    if (!m_Store->SetAside(text))
        m_Unsafe.push_back(text);
}

void Settings::Commit() {
    if (m_FramesToRetry > 0)
        --m_FramesToRetry;
    else
        Flush();
}

void Settings::Flush() {
    if (!m_Changed)
        return;
    if (Write()) {
        m_Changed = false;
        m_Failing = false;
        return;
    }
    // `m_Changed` stays true after a failure, so the retry has something to write.
    m_FramesToRetry = kFramesBetweenRetries;
    // Only the first failure in a row is reported; a successful write clears the flag, and a later
    // failure is news again.
    if (!std::exchange(m_Failing, true)) {
        Report("it cannot be written; trying again every few seconds");
        m_Notices.emplace_back("Progress cannot be saved");
    }
}

bool Settings::Write() {
    // Tries again to set aside each waiting text and forgets those that succeed. While one
    // remains, nothing is written, since that could overwrite its only copy.
    std::erase_if(m_Unsafe, [this](const std::string& text) { return m_Store->SetAside(text); });
    if (!m_Unsafe.empty())
        return false;

    Json root = Json::object();
    for (const auto& entry : m_Values)
        std::visit([&](const auto& value) { root[entry.first] = value; }, entry.second);
    std::string text = root.dump(1, ' ', false, Json::error_handler_t::replace) + '\n';
    // `m_Stored` changes only after success; a failed attempt must still offer the old text as the
    // backup next time.
    if (!m_Store->Write(text, m_Stored))
        return false;
    m_Stored = std::move(text);
    return true;
}

std::vector<std::string> Settings::TakeNotices() {
    return std::exchange(m_Notices, {});
}

} // namespace Kavren
