#pragma once

namespace Kavren {

/// Makes the platform's components known to templates. Calling it again is harmless.
void RegisterPlatformComponents();

} // namespace Kavren
