/*
 * Finds the program's folder through Linux's /proc and the save folder from the environment,
 * falling back to the current folder; a relative XDG_DATA_HOME is ignored, as the convention
 * demands.
 */
#include "platform/host/folders.h"

#include <cstdlib>

namespace Kavren {

std::filesystem::path ProgramFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? "." : program.parent_path();
}

std::filesystem::path DefaultSaveFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::filesystem::path(data) / "kavren";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/kavren";
}

} // namespace Kavren
