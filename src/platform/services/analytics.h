#pragma once

#include "platform/core/log.h"

namespace Kavren {

/// The local stand-in for an analytics service: events go to the log and never leave the device.
class Analytics {
public:
    /// Events before this are dropped.
    void ActivateApp() { m_Active = true; }
    void LogAppEvent(std::string_view name) const {
        if (m_Active)
            Log::Write(LogKind::Analytics, name);
    }

private:
    bool m_Active = false;
};

} // namespace Kavren
