#pragma once

#include "platform/framework/save_store.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Kavren {

/// The save: a flat map of key to value. Writes take effect in memory at once and reach storage together at
/// the frame's commit. A value of the wrong kind is rejected and reads as missing.
class Settings {
public:
    using Value = std::variant<bool, std::int64_t, double, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// Loads the save, or its backup when it is damaged. Throws `SaveError`.
    explicit Settings(std::unique_ptr<SaveStore> store = std::make_unique<MemorySaveStore>());

    const Values& All() const { return m_Values; }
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
    /// The same without the pause that follows a failed attempt, for the last chance before quitting.
    void Flush();
    /// Notices for the player about the save (damaged, cannot be written), each returned once.
    std::vector<std::string> TakeNotices();

private:
    bool Load(const std::string& text);
    bool Write();
    void SetAside(const std::string& text);
    void Set(std::string_view key, Value value);
    template <class T, class Convert>
    T Get(std::string_view key, T fallback, std::string_view kind, Convert convert);

    std::unique_ptr<SaveStore> m_Store;
    Values m_Values;
    /// The last good text that the store is known to hold.
    std::string m_Stored;
    /// Damaged texts that could not be set aside yet. Until they are, the save is not written over.
    std::vector<std::string> m_Unsafe;
    bool m_Changed = false;
    bool m_Failing = false;
    int m_FramesToRetry = 0;
    std::vector<std::string> m_Notices;
};

} // namespace Kavren
