#pragma once

#include "platform/framework/procedure.h"

namespace Kavren {

/// The first procedure: applies the language and the sound settings.
class ProcedureLaunch final : public Procedure {
public:
    void OnEnter() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
};

} // namespace Kavren
