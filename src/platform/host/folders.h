#pragma once

#include <filesystem>

namespace Kavren {

/// Where the running program lies, with "Assets/" beside it.
std::filesystem::path ProgramFolder();
/// The game's folder among the user's data, by the XDG convention.
std::filesystem::path DefaultSaveFolder();

} // namespace Kavren
