#pragma once

#include "platform/core/math.h"
#include "platform/render/gl.h"
#include "platform/render/renderer.h"

#include <array>
#include <vector>

namespace Kavren {

/// Premultiplied red, green, blue and alpha.
using PackedColor = std::array<std::uint8_t, 4>;

/// With premultiplied blending, a colour that adds light is one without alpha, so both kinds share a batch.
PackedColor Premultiply(Rgba color, float additive = 0);

struct QuadVertex {
    Vec3 Position{0};
    Vec2 Uv{0};
    PackedColor Color{};
    /// For a glyph, the distance-field value at which it ends.
    float Edge = 0;
};
/// The corners in order around it.
using Quad = std::array<QuadVertex, 4>;

/// What the quads of one draw call have in common.
struct QuadStyle {
    GLuint Texture = 0;
    bool DistanceField = false;
    /// x, y, width and height in the target's pixels.
    std::optional<glm::ivec4> Scissor;

    bool operator==(const QuadStyle&) const = default;
};

/// Collects blended, textured quads and draws them in order, one call for each run of the same style.
class QuadBatch {
public:
    QuadBatch();

    void Add(const QuadStyle& style, const Quad& quad);
    /// Draws and forgets what was added. Depth and blend state are the caller's.
    void Flush(const Mat4& toClip, DrawStats& stats);

private:
    struct Run {
        QuadStyle Style;
        std::size_t First = 0;
        std::size_t Count = 0;
    };
    struct Shader {
        explicit Shader(const char* fragmentSource);

        Gl::Program Program;
        GLint ToClip;
    };

    void Upload();

    Shader m_PictureShader;
    Shader m_GlyphShader;
    Gl::VertexArray m_Layout;
    Gl::Buffer m_Vertices;
    Gl::Buffer m_Indices;
    std::size_t m_IndexedQuads = 0;
    std::vector<Quad> m_Quads;
    std::vector<Run> m_Runs;
};

} // namespace Kavren
