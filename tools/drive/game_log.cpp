/*
 * Takes over the program's log sink for its lifetime, stamps lines with the host's frame and holds
 * them until they are taken.
 */
#include "drive/game_log.h"

#include "platform/host/headless/headless_host.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace Kavren {

namespace {
constexpr std::size_t kMostLines = 100'000;
}

GameLog::GameLog(const HeadlessHost& host) {
    // The sink keeps a reference to `host`, which must therefore outlive this log.
    Log::SetSink([this, &host](LogKind kind, std::string_view text) {
        if (kind != LogKind::Debug)
            Add({host.FrameCount(), kind, std::string(text)});
    });
}

GameLog::~GameLog() {
    // The sink also holds `this`, so it must go before the object does.
    Log::SetSink({});
}

std::deque<LogLine> GameLog::Take() {
    return std::exchange(m_Lines, {});
}

void GameLog::Add(LogLine line) {
    if (line.Kind == LogKind::Error) {
        fmt::print(stderr, "error in frame {}: {}\n", line.Frame, line.Text);
        m_Errors.push_back(line.Text);
    }
    m_Lines.push_back(std::move(line));
    if (m_Lines.size() <= kMostLines)
        return;
    // Errors are passed over. Only when nothing else is left does the oldest error go, and
    // `m_Errors` still has it.
    const auto oldest = std::find_if(m_Lines.begin(), m_Lines.end(),
                                     [](const LogLine& other) { return other.Kind != LogKind::Error; });
    m_Lines.erase(oldest == m_Lines.end() ? m_Lines.begin() : oldest);
}

} // namespace Kavren
