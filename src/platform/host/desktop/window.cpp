/*
 * Wraps an SDL window and its OpenGL ES 3 context. The constructor starts SDL, sets the GL
 * attributes, then creates the window and the context, in that order, since SDL reads the
 * attributes when it creates them. Failures go through Fail, and the destructor undoes the steps
 * in reverse.
 */
#include "platform/host/desktop/window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Kavren {

namespace {

// A constructor that throws gets no destructor call, so SDL is shut down here. The reason is
// copied first, as SDL_Quit may clear it.
[[noreturn]] void Fail(const std::string& what) {
    const std::string reason = SDL_GetError();
    SDL_Quit();
    throw std::runtime_error(what + ": " + reason);
}

/// Leaves room for a title bar.
int FittingHeight() {
    constexpr int kPreferred = 960;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return kPreferred;
    // Rounding down to a multiple of 16 keeps the 9:16 width whole: a usable height of 768 leaves
    // 720, hence a width of 405.
    return std::min({kPreferred, usable.h - 48, usable.w * 16 / 9}) / 16 * 16;
}

} // namespace

Window::Window() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        Fail("cannot open the display");
    // SDL falls back to a driver that shows nothing, where the game would run unseen for ever.
    if (!SDL_getenv("SDL_VIDEODRIVER") && std::string(SDL_GetCurrentVideoDriver()) == "offscreen") {
        SDL_SetError("none was found (kavren-drive plays without one)");
        Fail("cannot open the display");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The click that gives the window focus also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    const int height = FittingHeight();
    m_Window = SDL_CreateWindow("Kavren", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, height * 9 / 16,
                                height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_Window)
        Fail("cannot open a window");
    SDL_SetWindowMinimumSize(m_Window, 180, 320);
    m_Context = SDL_GL_CreateContext(m_Window);
    if (!m_Context)
        Fail("OpenGL ES 3 is not available");
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
    SDL_GL_DeleteContext(m_Context);
    SDL_DestroyWindow(m_Window);
    SDL_Quit();
}

Vec2 Window::PixelSize() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(m_Window, &size.x, &size.y);
    return size;
}

Vec2 Window::ToPixels(int x, int y) const {
    glm::ivec2 points{1};
    SDL_GetWindowSize(m_Window, &points.x, &points.y);
    // SDL counts y downwards and in points, which on a high-density display are larger than
    // pixels. In a 540x960 window of 1080x1920 pixels, (100, 200) becomes (200, 1520).
    return Vec2(x, points.y - y) * PixelSize() / Vec2(points);
}

void Window::Swap() {
    SDL_GL_SwapWindow(m_Window);
}

} // namespace Kavren
