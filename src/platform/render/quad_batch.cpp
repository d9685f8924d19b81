/*
 * Draws textured quads as indexed triangles. Quads go into one list, and beside it runs note which
 * stretch of the list shares a style. A flush uploads the whole list once, then issues one draw
 * for each run, changing shader, texture and scissor box as its style asks, and empties both
 * lists. The index buffer outlives the flush, since its pattern depends on nothing but the number
 * of quads.
 */
#include "platform/render/quad_batch.h"

#include <glm/gtc/type_ptr.hpp>

namespace Kavren {
namespace {

constexpr const char* kVertexShader = R"(
uniform mat4 u_ToClip;
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec2 a_Uv;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in float a_Edge;
out vec2 v_Uv;
out vec4 v_Color;
out float v_Edge;

void main() {
    gl_Position = u_ToClip * vec4(a_Position, 1.0);
    v_Uv = a_Uv;
    v_Color = a_Color;
    v_Edge = a_Edge;
})";

constexpr const char* kPictureShader = R"(
uniform sampler2D u_Texture;
in vec2 v_Uv;
in vec4 v_Color;
out vec4 o_Color;

void main() {
    // The bias prefers the sharper of two levels.
    o_Color = texture(u_Texture, v_Uv, -0.3) * v_Color;
})";

// Coverage is the distance to the edge value measured in pixels. A field 0.01 above the edge that
// changes by 0.04 a pixel gives 0.25 + 0.5 = 0.75, and one right on the edge gives 0.5. The floor
// of 0.004 keeps the division finite where the field is flat.
constexpr const char* kGlyphShader = R"(
uniform sampler2D u_Texture;
in vec2 v_Uv;
in vec4 v_Color;
in float v_Edge;
out vec4 o_Color;

void main() {
    float field = texture(u_Texture, v_Uv).r;
    float perPixel = max(length(vec2(dFdx(field), dFdy(field))), 0.004);
    o_Color = v_Color * clamp((field - v_Edge) / perPixel + 0.5, 0.0, 1.0);
})";

constexpr std::array<std::uint32_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

} // namespace

PackedColor Premultiply(Rgba color, float additive) {
    const Vec4 straight = glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.f, 1.f);
    // Conversion to bytes truncates, so the added half rounds. Red 1 at alpha 0.5 becomes 127.5 +
    // 0.5 = 128, whatever `additive` is; with `additive` 1 the alpha byte is 0, and blending
    // leaves the background whole. `additive` is not clamped and has to lie between 0 and 1.
    const glm::u8vec4 bytes(Vec4(Vec3(straight), 1 - additive) * (straight.a * 255) + 0.5f);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

QuadBatch::Shader::Shader(const char* fragmentSource)
    : Program(kVertexShader, fragmentSource), ToClip(Program.Uniform("u_ToClip")) {}

QuadBatch::QuadBatch() : m_PictureShader(kPictureShader), m_GlyphShader(kGlyphShader) {
    // The layout is bound first because it records the index buffer and the attribute sources that
    // follow.
    glBindVertexArray(m_Layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Indices);
    Gl::SetAttribute(0, 3, GL_FLOAT, sizeof(QuadVertex), offsetof(QuadVertex, Position));
    Gl::SetAttribute(1, 2, GL_FLOAT, sizeof(QuadVertex), offsetof(QuadVertex, Uv));
    Gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(QuadVertex), offsetof(QuadVertex, Color));
    Gl::SetAttribute(3, 1, GL_FLOAT, sizeof(QuadVertex), offsetof(QuadVertex, Edge));
}

void QuadBatch::Add(const QuadStyle& style, const Quad& quad) {
    // Looking at the last run alone keeps the order of drawing: styles A, B, A make three runs. A
    // new run takes its start from the list's size, so it must be made before the quad is
    // appended.
    if (m_Runs.empty() || m_Runs.back().Style != style)
        m_Runs.push_back({style, m_Quads.size(), 0});
    ++m_Runs.back().Count;
    m_Quads.push_back(quad);
}

void QuadBatch::Flush(const Mat4& toClip, DrawStats& stats) {
    if (m_Quads.empty())
        return;
    Upload();
    const Shader* current = nullptr;
    for (const Run& run : m_Runs) {
        const Shader& shader = run.Style.DistanceField ? m_GlyphShader : m_PictureShader;
        // Stores this run's shader and compares the one before it, so consecutive runs with the
        // same shader set the program and matrix once. The first run meets null and sets both.
        if (std::exchange(current, &shader) != &shader) {
            shader.Program.Use();
            glUniformMatrix4fv(shader.ToClip, 1, GL_FALSE, glm::value_ptr(toClip));
        }
        glBindTexture(GL_TEXTURE_2D, run.Style.Texture);
        if (const std::optional<glm::ivec4>& box = run.Style.Scissor) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(box->x, box->y, box->z, box->w);
        }
        // The offset counts bytes, not indices: a run that starts at quad 10 begins at 10 * 24 =
        // 240.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.Count * kQuadIndices.size()), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(run.First * sizeof(kQuadIndices)));
        if (run.Style.Scissor)
            glDisable(GL_SCISSOR_TEST);
    }
    stats.DrawCalls += static_cast<int>(m_Runs.size());
    stats.Triangles += static_cast<int>(m_Quads.size() * 2);
    m_Quads.clear();
    m_Runs.clear();
}

void QuadBatch::Upload() {
    glBindVertexArray(m_Layout);
    // The array buffer's binding is not part of the vertex array, so it is renewed here; the index
    // buffer's comes back with the layout.
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_Quads.size() * sizeof(Quad)), m_Quads.data(),
                 GL_STREAM_DRAW);
    if (m_Quads.size() <= m_IndexedQuads)
        return;

    // Indexing twice the need spares a rebuild at each small growth: 100 quads index 200, and the
    // next rebuild comes with 201.
    m_IndexedQuads = m_Quads.size() * 2;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t quad = 0; quad < m_IndexedQuads; ++quad) {
        for (const std::uint32_t corner : kQuadIndices)
            indices.push_back(quad * 4 + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_IndexedQuads * sizeof(kQuadIndices)),
                 indices.data(), GL_STATIC_DRAW);
}

} // namespace Kavren
