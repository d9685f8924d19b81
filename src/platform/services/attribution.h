#pragma once

#include "platform/core/log.h"

#include <string>

namespace Kavren {

/// The local stand-in for an install-attribution service: events go to the log as "attribution <token>" and
/// never leave the device.
class Attribution {
public:
    /// Events before this are dropped.
    void Start(const std::string& appToken) {
        m_Started = true;
        Log::Debug("attribution started for " + appToken);
    }
    void TrackEvent(const std::string& eventToken) const {
        if (m_Started)
            Log::Write(LogKind::Analytics, "attribution " + eventToken);
    }

private:
    bool m_Started = false;
};

} // namespace Kavren
