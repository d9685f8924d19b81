#pragma once

#include <cstdint>

#include <string>
#include <string_view>
#include <vector>

namespace Kavren {

/// The save: a flat map of key to value. Writes take effect in memory at once and reach storage together at
/// the frame's commit. A value of the wrong kind is rejected and reads as missing.
class Settings {
public:
    bool Has(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0);
    std::int64_t GetLong(std::string_view key, std::int64_t fallback = 0);
    float GetFloat(std::string_view key, float fallback = 0);
    bool GetBool(std::string_view key, bool fallback = false);
    std::string GetString(std::string_view key, std::string fallback = {});
    void SetInt(std::string_view key, int value);
    void SetLong(std::string_view key, std::int64_t value);
    void SetFloat(std::string_view key, float value);
    void SetBool(std::string_view key, bool value);
    void SetString(std::string_view key, std::string value);

    /// For a value that the game cannot use: sets a copy of the save aside, logs the key and the reason, and
    /// drops that value alone.
    void Reject(std::string_view key, std::string_view reason);

    /// For the frame loop: writes what has changed, all or nothing.
    void Commit();
    /// Notices for the player about the save (damaged, cannot be written), each returned once.
    std::vector<std::string> TakeNotices();
};

} // namespace Kavren
