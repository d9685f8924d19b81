#pragma once

#include "platform/core/log.h"
#include "shell/game_entry.h"

#include <fmt/core.h>

namespace Kavren {

/// The row of something to show or play. The game can go on without it, so a missing one is only logged.
template <class Row>
const Row* FindRowOrLog(int id) {
    const Row* row = GameEntry::Table<Row>().Find(id);
    if (!row)
        Log::Error(fmt::format("the {} table has no row {}", Row::kTable, id));
    return row;
}

} // namespace Kavren
