#pragma once

#include "platform/framework/save_store.h"

namespace Kavren {

/// The save as an entry of the browser's `localStorage`, where each write is whole or not at all. A store
/// that is forbidden reads as empty and refuses every write, like a full one.
class LocalSaveStore final : public SaveStore {
public:
    std::optional<std::string> Read() override;
    std::optional<std::string> ReadBackup() override;
    /// Throws `SaveError` when another tab has written since this one last did.
    bool Write(const std::string& text, const std::string& previous) override;
    bool SetAside(const std::string& text) override;

private:
    /// What this tab believes the entry to be.
    std::optional<std::string> m_Known;
};

} // namespace Kavren
