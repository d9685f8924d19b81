#pragma once

#include "platform/core/log.h"
#include "platform/core/registry.h"

#include <fmt/core.h>

namespace Kavren {

/// A step that runs when a run, a room or a wave starts or ends. Rooms name their actions, and a fresh one is
/// made each time.
template <class Manager>
class RoomAction {
public:
    virtual ~RoomAction() = default;
    virtual void DoAction(Manager& /*cm*/) {}
};

/// A name without a class is logged and skipped.
template <class Manager>
void RunRoomAction(const Registry<RoomAction<Manager>>& factory, std::string_view command, Manager& cm) {
    if (const auto action = factory.Create(command))
        action->DoAction(cm);
    else
        Log::Error(fmt::format("加载关卡事件 {0} 失败...", command));
}

} // namespace Kavren
