#pragma once

#include "platform/framework/save_store.h"

#include <filesystem>

namespace Kavren {

/// "save.json" in a folder that is locked against other copies of the game for as long as this object lives.
/// Every file is written under another name, synced and renamed, so a crash leaves the old one or the new.
class FileSaveStore final : public SaveStore {
public:
    /// Without `sync` a power cut may lose a commit, which is good enough for tests. Throws `SaveError` when
    /// another copy holds the folder.
    explicit FileSaveStore(std::filesystem::path folder, bool sync = true);
    FileSaveStore(const FileSaveStore&) = delete;
    FileSaveStore& operator=(const FileSaveStore&) = delete;
    ~FileSaveStore() override;

    std::optional<std::string> Read() override;
    std::optional<std::string> ReadBackup() override;
    bool Write(const std::string& text, const std::string& previous) override;
    bool SetAside(const std::string& text) override;

private:
    enum class Lock { Held, Taken, NoFolder };

    Lock LockFolder();
    bool Replace(const std::string& name, const std::string& text);

    std::filesystem::path m_Folder;
    bool m_Sync;
    int m_FolderFile = -1;
};

} // namespace Kavren
