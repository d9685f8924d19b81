#pragma once

#include <functional>
#include <string_view>

namespace Kavren {

enum class LogKind { Debug, Event, Sound, Analytics, Toast, Error };

/// The one log of the program. Without a sink, errors and analytics go to standard error and the rest is
/// dropped. An error means that the code or the content is wrong: the play tests fail on any.
namespace Log {
using Sink = std::function<void(LogKind, std::string_view)>;

void SetSink(Sink sink);
void Write(LogKind kind, std::string_view text);
inline void Debug(std::string_view text) {
    Write(LogKind::Debug, text);
}
inline void Error(std::string_view text) {
    Write(LogKind::Error, text);
}
} // namespace Log

} // namespace Kavren
