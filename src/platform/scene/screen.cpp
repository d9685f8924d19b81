/*
 * Holds the screen's size and safe area, and derives the interface scale from them.
 */
#include "platform/scene/camera.h"

#include <algorithm>

namespace Kavren::Screen {

namespace {
constexpr Vec2 kReferenceSize{1080, 1920};

Vec2 s_Size = kReferenceSize;
Rect s_SafeArea{Vec2(0), kReferenceSize};
} // namespace

Vec2 Size() {
    return s_Size;
}

Rect SafeArea() {
    return s_SafeArea;
}

void Set(Vec2 size, Rect safeArea) {
    s_Size = size;
    s_SafeArea = safeArea;
}

float PixelsPerReference() {
    // The tighter axis decides: a safe area of 1080 by 2400 gives 1 and 1.25, so the scale is 1.
    const Vec2 fit = s_SafeArea.Size() / kReferenceSize;
    return std::min(fit.x, fit.y);
}

} // namespace Kavren::Screen
