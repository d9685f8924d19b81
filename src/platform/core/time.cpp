#include "platform/core/time.h"

#include <algorithm>

namespace Kavren {

namespace {
// Game time is counted in 300ths of a second, of which a frame and a step are both whole numbers, so that the
// pattern of steps never drifts.
constexpr double kTicksPerSecond = 300;
constexpr double kFrameTicks = 5;
constexpr double kStepTicks = 6;

std::int64_t s_Frame = 0;
std::int64_t s_Steps = 0;
double s_Ticks = 0;
double s_TicksSinceStep = 0;
float s_Scale = 1;
float s_Delta = Time::kFrameSeconds;
bool s_InFixedStep = false;
} // namespace

float Time::Delta() {
    return s_InFixedStep ? kFixedStep : s_Delta;
}

double Time::Now() {
    return s_Ticks / kTicksPerSecond;
}

std::int64_t Time::Frame() {
    return s_Frame;
}

float Time::Scale() {
    return s_Scale;
}

void Time::SetScale(float scale) {
    s_Scale = std::max(scale, 0.f);
}

float Time::StepFraction() {
    return static_cast<float>(s_TicksSinceStep / kStepTicks);
}

std::int64_t Time::StepCount() {
    return s_Steps;
}

bool Time::InFixedStep() {
    return s_InFixedStep;
}

bool Time::BeginFrame() {
    ++s_Frame;
    s_Delta = kFrameSeconds * s_Scale;
    s_Ticks += kFrameTicks * s_Scale;
    s_TicksSinceStep += kFrameTicks * s_Scale;
    if (s_TicksSinceStep < kStepTicks)
        return false;
    // A frame has one step at most, so a time scale that asks for more must not pile up a debt.
    s_TicksSinceStep = std::min(s_TicksSinceStep - kStepTicks, kFrameTicks);
    ++s_Steps;
    return true;
}

void Time::SetInFixedStep(bool inside) {
    s_InFixedStep = inside;
}

} // namespace Kavren
