#pragma once

#include "platform/core/math.h"
#include "platform/render/gl.h"

namespace Kavren {

/// A texture to draw a 3D view into, with a depth buffer. Its v grows upward.
class RenderTarget {
public:
    /// With more than 0 `samples` a pixel, edges are smoothed.
    RenderTarget(glm::ivec2 size, int samples);

    bool Is(glm::ivec2 size, int samples) const { return size == m_Size && samples == m_Samples; }
    GLuint Texture() const { return m_Texture; }

    /// Directs drawing here, and clears it.
    void Begin(Rgba background) const;
    /// Makes what was drawn readable from the texture.
    void End() const;

private:
    struct Multisampled {
        Gl::Renderbuffer Color;
        Gl::Framebuffer Frame;
    };

    glm::ivec2 m_Size;
    int m_Samples;
    Gl::Texture m_Texture;
    Gl::Renderbuffer m_Depth;
    Gl::Framebuffer m_Frame;
    std::optional<Multisampled> m_Multisampled;
};

} // namespace Kavren
