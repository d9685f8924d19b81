/*
 * Creates an OpenGL ES 3 context that needs no display server, using EGL's surfaceless Mesa
 * platform, and makes it current on the calling thread. The constructor goes from display to pixel
 * format, surface and context, checking each step with `require`, which cleans up and throws.
 */
#include "platform/host/headless/offscreen_context.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/core.h>

#include <stdexcept>

namespace Kavren {

OffscreenContext::OffscreenContext(int width, int height)
    : m_Display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    const auto require = [this](bool succeeded, const char* what) {
        if (succeeded)
            return;
        // The error is read before eglTerminate can replace it. Terminating here matters because
        // the destructor does not run when the constructor throws.
        const EGLint error = eglGetError();
        eglTerminate(m_Display);
        throw std::runtime_error(fmt::format("cannot draw off screen: no {} (EGL error {:#x})", what, error));
    };
    require(eglInitialize(m_Display, nullptr, nullptr), "display");

    const EGLint wanted[] = {EGL_SURFACE_TYPE,
                             EGL_PBUFFER_BIT,
                             EGL_RENDERABLE_TYPE,
                             EGL_OPENGL_ES3_BIT,
                             EGL_BUFFER_SIZE,
                             32,
                             EGL_ALPHA_SIZE,
                             8,
                             EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglChooseConfig also succeeds when nothing matches, so the count has to be checked too.
    require(eglChooseConfig(m_Display, wanted, &config, 1, &count) && count > 0, "pixel format");

    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    const EGLSurface surface = eglCreatePbufferSurface(m_Display, config, size);
    require(surface != EGL_NO_SURFACE, "surface");

    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    const EGLContext context = eglCreateContext(m_Display, config, EGL_NO_CONTEXT, version);
    require(context != EGL_NO_CONTEXT && eglMakeCurrent(m_Display, surface, surface, context),
            "OpenGL ES 3 context");
}

OffscreenContext::~OffscreenContext() {
    // A current context and surface would outlive eglTerminate, so they are released first;
    // terminating then frees both, which is why their handles are not kept.
    eglMakeCurrent(m_Display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglTerminate(m_Display);
}

} // namespace Kavren
