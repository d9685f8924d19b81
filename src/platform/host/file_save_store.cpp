/*
 * Keeps the save and its backup as files in one folder, guarded by a lock on that folder. The
 * constructor tries for the lock, and Replace asks for it again before writing, so a folder that
 * could not be opened at first may still be used later. Write, SetAside and the backup all go
 * through Replace, which fills a temporary file and renames it over the target.
 */
#include "platform/host/file_save_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace Kavren {

namespace {

const std::string kSaveName = "save.json";
const std::string kBackupName = "save.json.bak";

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        return {};
    std::string text(static_cast<std::size_t>(size), '\0');
    if (!std::ifstream(path, std::ios::binary).read(text.data(), static_cast<std::streamsize>(size)))
        return {};
    return text;
}

bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

// write() may take only part of the text or be interrupted by a signal, so it is repeated until
// nothing is left.
bool WriteAll(int file, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(file, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

FileSaveStore::FileSaveStore(std::filesystem::path folder, bool sync)
    : m_Folder(std::move(folder)), m_Sync(sync) {
    // A missing folder is no reason to stop here: the game can run, and writes return false until
    // the folder can be opened.
    if (LockFolder() == Lock::Taken)
        throw SaveError("Kavren is already running with the save in " + m_Folder.string());
}

FileSaveStore::~FileSaveStore() {
    if (m_FolderFile >= 0)
        close(m_FolderFile);
}

// The lock is on the folder itself, so it also works on a read-only disk and ends with a crashed process.
FileSaveStore::Lock FileSaveStore::LockFolder() {
    if (m_FolderFile >= 0)
        return Lock::Held;
    std::error_code error;
    std::filesystem::create_directories(m_Folder, error);
    const int file = open(m_Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file < 0)
        return Lock::NoFolder;
    // Only a lock held elsewhere counts as taken; on a file system that cannot lock, the folder is
    // used without one.
    if (flock(file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(file);
        return Lock::Taken;
    }
    m_FolderFile = file;
    return Lock::Held;
}

std::optional<std::string> FileSaveStore::Read() {
    const std::filesystem::path path = m_Folder / kSaveName;
    std::optional<std::string> text = ReadFile(path);
    // Tells a save that exists but cannot be read from a first start, which returns nothing.
    if (!text && Exists(path))
        throw SaveError(path.string() + " cannot be read");
    return text;
}

std::optional<std::string> FileSaveStore::ReadBackup() {
    return ReadFile(m_Folder / kBackupName);
}

bool FileSaveStore::Write(const std::string& text, const std::string& previous) {
    // The backup comes first, and if it fails the save is left as it was. An empty `previous`
    // leaves the old backup in place.
    return (previous.empty() || Replace(kBackupName, previous)) && Replace(kSaveName, text);
}

bool FileSaveStore::SetAside(const std::string& text) {
    // Tries save.json.corrupt, then save.json.corrupt.1, .2 and so on until a name is free. A copy
    // with the same text already counts as done, so repeated starts do not pile up files.
    for (int copy = 0;; ++copy) {
        const std::string name = kSaveName + ".corrupt" + (copy == 0 ? "" : "." + std::to_string(copy));
        if (!Exists(m_Folder / name))
            return Replace(name, text);
        if (ReadFile(m_Folder / name) == text)
            return true;
    }
}

bool FileSaveStore::Replace(const std::string& name, const std::string& text) {
    if (LockFolder() != Lock::Held)
        return false;
    const char* temporary = "save.json.tmp";
    const int file = openat(m_FolderFile, temporary, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0)
        return false;
    // The contents are synced before the rename; otherwise a power cut could leave the new name on
    // an incomplete file.
    bool good = WriteAll(file, text) && (!m_Sync || fsync(file) == 0);
    // close() comes first in the condition so that it runs even after a failed write.
    good = close(file) == 0 && good;
    if (!good || renameat(m_FolderFile, temporary, m_FolderFile, name.c_str()) != 0) {
        unlinkat(m_FolderFile, temporary, 0);
        return false;
    }
    // The rename is a change to the folder, so the folder needs its own sync.
    if (m_Sync)
        fsync(m_FolderFile);
    return true;
}

} // namespace Kavren
