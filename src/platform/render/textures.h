#pragma once

#include "platform/render/gl.h"

#include <optional>
#include <vector>

namespace Kavren {

/// The pictures that the renderer samples, uploaded when they are first asked for. Colours are
/// premultiplied by alpha, and v grows downward.
class Textures {
public:
    Textures();

    GLuint AtlasPage(int page);
    /// The font's distance field.
    GLuint Glyphs();
    /// A white disc with a soft edge: a shadow, or along its diameter the cross-section of a trail.
    GLuint Disc() const { return m_Disc; }

private:
    Gl::Texture m_Disc;
    std::optional<Gl::Texture> m_Glyphs;
    std::vector<Gl::Texture> m_Pages;
};

} // namespace Kavren
