#pragma once

#include "platform/core/math.h"
#include "platform/render/bitmap.h"

#include <memory>

namespace Kavren {

struct DrawStats {
    int DrawCalls = 0;
    int Triangles = 0;
};

/// Draws the scene and the UI. It only reads them, so the game is the same drawn or not. An OpenGL ES 3 or
/// WebGL 2 context must be current from its construction to its destruction; after a lost context, make a new
/// renderer. Models and pictures are uploaded when first drawn, so drawing may throw `AssetError`.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Draws one frame into the window: the live perspective camera, then the UI. `viewport` is where the
    /// game goes, in pixels from the window's lower left corner, and is as large as `Screen::Size()`; the
    /// rest of the window gets bars. The window needs no depth buffer and no multisampling of its own.
    DrawStats Draw(Vec2 windowSize, Rect viewport);
    /// For a live host, before each `Draw`: how many frames of logic have run since the last. A device that
    /// keeps falling behind loses the smoothing of 3D edges, which is half of a software renderer's work.
    void KeepUp(int framesRun);
    /// Waits until the frame is really drawn, for timing it.
    void Finish();
    /// The window's pixels, after `Draw` and before the buffers are swapped.
    Bitmap ReadPixels() const;

private:
    class Passes;
    std::unique_ptr<Passes> m_Passes;
    /// Rises with each late picture and falls with each punctual one.
    int m_Lateness = 0;
};

} // namespace Kavren
