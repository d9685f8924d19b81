/*
 * Reads and writes whole files, lists folders and provides scratch folders for outside programs.
 * Failures to open, write or create throw, while clean-up ignores its own errors so as not to hide
 * the first one.
 */
#include "bake/core/files.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fmt/core.h>
#include <unistd.h>

namespace Kavren::Bake {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    static std::atomic<int> serial;
    fs::create_directories(path.parent_path());
    // The draft lies beside its target, so the rename stays within one file system. The process id
    // and serial number keep programs and threads that write the same path apart.
    const fs::path draft = fmt::format("{}.{}-{}.tmp", path.string(), getpid(), serial++);
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the last bytes, so a full disk may show only after this.
    file.close();
    if (!file) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw std::runtime_error("cannot write " + path.string());
    }
    fs::rename(draft, path);
}

std::vector<fs::path> FilesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder))
        return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting makes runs repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

TempFolder::TempFolder() {
    // mkdtemp replaces the X's in place, so it needs a writable string.
    std::string pattern = (fs::temp_directory_path() / "kavren-bake-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create " + pattern);
    m_Path = pattern;
}

TempFolder::~TempFolder() {
    // A destructor must not throw, hence the overload that takes an error code.
    std::error_code ignored;
    fs::remove_all(m_Path, ignored);
}

} // namespace Kavren::Bake
