#pragma once

#include "platform/framework/procedure.h"

namespace Kavren {

/// Swaps the scene for the one that the data node `NextSceneName` names, "Menu" or "Game", and goes on to
/// that scene's procedure.
class ProcedureChangeScene final : public Procedure {
public:
    static constexpr const char* NextSceneName = "NextSceneName";

    void OnEnter() override;
};

} // namespace Kavren
