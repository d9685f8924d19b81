#pragma once

#include "platform/core/log.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace Kavren {

class HeadlessHost;

struct LogLine {
    std::int64_t Frame = 0;
    LogKind Kind = LogKind::Debug;
    std::string Text;
};

/// Collects the program's log, apart from its debug lines, while it lives. Errors also go to standard error.
class GameLog {
public:
    explicit GameLog(const HeadlessHost& host);
    GameLog(const GameLog&) = delete;
    GameLog& operator=(const GameLog&) = delete;
    ~GameLog();

    /// The lines since the last `Take`. Only the latest hundred thousand are kept, and every error.
    const std::deque<LogLine>& Lines() const { return m_Lines; }
    std::deque<LogLine> Take();
    /// Since the start; `Take` leaves them.
    const std::vector<std::string>& Errors() const { return m_Errors; }

private:
    void Add(LogLine line);

    std::deque<LogLine> m_Lines;
    std::vector<std::string> m_Errors;
};

} // namespace Kavren
