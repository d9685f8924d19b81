#pragma once

#include <functional>

namespace Kavren {

/// Boots the game on the page's canvas and returns; the browser runs the frames from then on. The page has
/// put "Assets/" into the file system by then, and shows any fatal error.
void RunOnWeb(const std::function<void()>& boot);

} // namespace Kavren
