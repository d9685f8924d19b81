/*
 * Offers a texture as a place to draw, either directly or through multisampled buffers that are
 * resolved into it. Drawing goes between `Begin`, which binds and clears, and `End`, which copies
 * the samples over if there are any. Neither restores the framebuffer that was bound before.
 */
#include "platform/render/render_target.h"

namespace Kavren {

RenderTarget::RenderTarget(glm::ivec2 size, int samples)
    : m_Size(size), m_Samples(samples), m_Texture(Gl::MakeTexture(GL_RGBA8, size.x, size.y, nullptr)) {
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    glBindFramebuffer(GL_FRAMEBUFFER, m_Frame);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Texture, 0);
    if (samples > 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, m_Multisampled.emplace().Frame);
        attach(m_Multisampled->Color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    // Depth goes to the framebuffer bound last, which is the one that `Begin` draws into.
    attach(m_Depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void RenderTarget::Begin(Rgba background) const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_Multisampled ? m_Multisampled->Frame : m_Frame);
    glViewport(0, 0, m_Size.x, m_Size.y);
    const float alpha = background.a;
    glClearColor(background.r * alpha, background.g * alpha, background.b * alpha, alpha);
    // Clearing obeys the depth mask, so a pass that left it off would otherwise keep the old
    // depth.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RenderTarget::End() const {
    if (!m_Multisampled)
        return;
    // Reading still comes from the multisampled frame bound in `Begin`, so no other framebuffer
    // may be bound in between.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_Frame);
    glBlitFramebuffer(0, 0, m_Size.x, m_Size.y, 0, 0, m_Size.x, m_Size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Spares a phone from writing the samples back to memory.
    const GLenum spent[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
    glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, 2, spent);
}

} // namespace Kavren
