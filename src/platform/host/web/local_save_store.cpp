/*
 * Keeps the save and its backup in the browser's local storage through two small JavaScript
 * functions, and remembers in `m_Known` the text this tab last read or wrote. When an entry
 * exists, `Read` has to come before the first `Write`, since an entry that differs from `m_Known`
 * stops the write.
 */
#include "platform/host/web/local_save_store.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

// clang-format off
EM_JS(char*, ReadStorageEntry, (const char* key), {
    try {
        // The text is copied to the C heap, and the caller has to free it. Zero stands for a
        // missing entry and for forbidden storage alike.
        const text = localStorage.getItem(UTF8ToString(key));
        return text === null ? 0 : allocateUTF8(text);
    } catch (forbidden) {
        return 0;
    }
});

EM_JS(bool, WriteStorageEntry, (const char* key, const char* text), {
    try {
        localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
        return true;
    } catch (fullOrForbidden) {
        return false;
    }
});
// clang-format on

namespace Kavren {

namespace {

const std::string kSaveKey = "kavren/save.json";
const std::string kBackupKey = kSaveKey + ".bak";

std::optional<std::string> ReadEntry(const std::string& key) {
    const std::unique_ptr<char, decltype(&std::free)> text(ReadStorageEntry(key.c_str()), std::free);
    return text ? std::optional<std::string>(text.get()) : std::nullopt;
}

} // namespace

std::optional<std::string> LocalSaveStore::Read() {
    return m_Known = ReadEntry(kSaveKey);
}

std::optional<std::string> LocalSaveStore::ReadBackup() {
    return ReadEntry(kBackupKey);
}

bool LocalSaveStore::Write(const std::string& text, const std::string& previous) {
    // The page turns a second tab away, but a tab that the browser has frozen cannot tell it so.
    if (const std::optional<std::string> stored = ReadEntry(kSaveKey); stored && stored != m_Known)
        throw SaveError("Kavren has been played in another tab. Reload this one to go on from there.");
    if (!WriteStorageEntry(kSaveKey.c_str(), text.c_str()))
        return false;
    m_Known = text;
    // An empty `previous` leaves the old backup alone. A failed backup is ignored, as the save
    // itself is already stored.
    if (!previous.empty())
        WriteStorageEntry(kBackupKey.c_str(), previous.c_str());
    return true;
}

bool LocalSaveStore::SetAside(const std::string& text) {
    // A text already set aside keeps its number, so the same save does not pile up copies. A
    // forbidden store reads as empty, which ends the loop at number 1.
    for (int number = 1;; ++number) {
        const std::string key = kSaveKey + ".corrupt" + std::to_string(number);
        const std::optional<std::string> kept = ReadEntry(key);
        if (!kept || kept == text)
            return WriteStorageEntry(key.c_str(), text.c_str());
    }
}

} // namespace Kavren
