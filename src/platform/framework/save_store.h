#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace Kavren {

/// The save cannot be opened, and playing on would put it at risk. The host shows the message and exits.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where the text of the save is kept, with the previous good one as a backup.
class SaveStore {
public:
    virtual ~SaveStore() = default;

    /// Nothing when there is none. Throws `SaveError` when there is one that cannot be read.
    virtual std::optional<std::string> Read() = 0;
    virtual std::optional<std::string> ReadBackup() = 0;
    /// Replaces the save and keeps `previous`, unless it is empty, as the backup. False leaves the save as it
    /// was.
    virtual bool Write(const std::string& text, const std::string& previous) = 0;
    /// Keeps a damaged text where nothing will overwrite it.
    virtual bool SetAside(const std::string& text) = 0;
};

/// A save that ends with the program.
class MemorySaveStore : public SaveStore {
public:
    explicit MemorySaveStore(std::optional<std::string> text = {}) : m_Text(std::move(text)) {}

    std::optional<std::string> Read() override { return m_Text; }
    std::optional<std::string> ReadBackup() override { return {}; }
    bool Write(const std::string& text, const std::string&) override {
        m_Text = text;
        return true;
    }
    bool SetAside(const std::string&) override { return true; }

private:
    std::optional<std::string> m_Text;
};

} // namespace Kavren
