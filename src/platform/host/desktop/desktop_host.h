#pragma once

#include <filesystem>
#include <functional>

namespace Kavren {

/// Opens a window, calls `boot` and runs the game until the window is closed. Returns the program's exit
/// status; what went wrong has been said by then, in the window and on standard error.
int RunOnDesktop(const std::filesystem::path& saveFolder, const std::function<void()>& boot);

} // namespace Kavren
