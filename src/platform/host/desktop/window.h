#pragma once

#include "platform/core/math.h"

struct SDL_Window;

namespace Kavren {

/// A resizable portrait window that fits the display, with an OpenGL ES 3 context current while it lives.
class Window {
public:
    /// Throws `std::runtime_error` when there is no display or no such context.
    Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    Vec2 PixelSize() const;
    /// A mouse position as pixels from the lower left corner.
    Vec2 ToPixels(int x, int y) const;
    void Swap();

private:
    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
};

} // namespace Kavren
