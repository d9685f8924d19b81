/*
 * Sends each message to one program-wide sink, which replaces the printing entirely; setting an
 * empty sink brings the printing back.
 */
#include "platform/core/log.h"

#include <fmt/core.h>

namespace Kavren::Log {

namespace {
Sink s_Sink;
}

void SetSink(Sink sink) {
    s_Sink = std::move(sink);
}

void Write(LogKind kind, std::string_view text) {
    if (s_Sink)
        s_Sink(kind, text);
    else if (kind == LogKind::Error)
        fmt::print(stderr, "error: {}\n", text);
    else if (kind == LogKind::Analytics)
        fmt::print(stderr, "analytics: {}\n", text);
}

} // namespace Kavren::Log
