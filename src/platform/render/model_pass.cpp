/*
 * Draws models in instanced batches, with the tint, flash and limb matrices of each copy in one
 * uniform array. `Gather` has to run first: it sets the light and fills the opaque and translucent
 * lists. Those lists point at live renderers and animators, so both draws must happen while these
 * still exist. `Draw` sorts a list, packs neighbours that can share a call, and uploads a model's
 * buffers the first time it is needed.
 */
#include "platform/render/model_pass.h"

#include "platform/scene/animator.h"
#include "platform/scene/model_renderer.h"
#include "platform/scene/node.h"

#include <glm/gtc/type_ptr.hpp>

#include <tuple>

namespace Kavren {
namespace {

/// The length of `u_Copies`: what is left of the 256 vectors that every device has.
constexpr std::size_t kUniformVectors = 236;
/// How far an animated limb may reach out of the model's extent at rest.
constexpr float kPoseMargin = 2;

// All the lighting but its thresholds is worked out for each vertex, which keeps a software renderer fast.
constexpr const char* kVertexShader = R"(
uniform mat4 u_ToClip;
uniform vec3 u_Eye;
uniform vec3 u_Sun;
uniform vec3 u_Light;
uniform int u_Stride;
// For each copy: its tint, its flash, and three rows of a matrix for each limb.
uniform vec4 u_Copies[236];
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in vec2 a_LimbAndGlow;
out vec4 v_Color;
out vec2 v_SunAndRim;

void main() {
    int copy = gl_InstanceID * u_Stride;
    int limb = copy + 2 + 3 * int(a_LimbAndGlow.x * 255.0 + 0.5);
    vec4 x = u_Copies[limb];
    vec4 y = u_Copies[limb + 1];
    vec4 z = u_Copies[limb + 2];
    vec3 world = vec4(a_Position, 1.0) * mat3x4(x, y, z);
    gl_Position = u_ToClip * vec4(world, 1.0);

    // Cofactors keep normals square to a surface that is squashed or stretched.
    mat3 cofactors = mat3(cross(y.xyz, z.xyz), cross(z.xyz, x.xyz), cross(x.xyz, y.xyz));
    vec3 normal = normalize(a_Normal * cofactors * sign(dot(x.xyz, cofactors[0])) + 1e-12);
    float sun = dot(normal, u_Sun);
    // A flat wall seen edge-on is not an outline, so faces square to the axes get no rim.
    vec3 axes = abs(a_Normal);
    float rounded = step(max(axes.x, max(axes.y, axes.z)), 0.9999);
    float rim = 1.0 - dot(normal, normalize(u_Eye - world));

    vec4 color = a_Color * u_Copies[copy];
    vec4 flash = u_Copies[copy + 1];
    float unlit = max(a_LimbAndGlow.y, flash.a);
    // A gentle slope within each tone keeps shapes readable.
    vec3 light = mix(u_Light * (0.93 + 0.09 * sun), vec3(1.0), unlit);
    v_Color = vec4(mix(color.rgb, flash.rgb, flash.a) * light, color.a);
    v_SunAndRim = vec2(mix(sun, 1.0, min(unlit * 2.0, 1.0)), mix(min(rim, 0.5), rim, rounded));
})";

// The sun step rises from 0 at 0.16 to 1 at about 0.27, and the rim step from 0 at 0.58 to 1 at
// about 0.75. Flat faces have their rim value capped at 0.5 by the vertex shader and so stay below
// that. The colour already contains the full light, which is why shade comes as a ratio to it. The
// output is premultiplied by alpha.
constexpr const char* kFragmentShader = R"(
uniform vec3 u_ShadeOverLight;
uniform vec3 u_Rim;
in vec4 v_Color;
in vec2 v_SunAndRim;
out vec4 o_Color;

void main() {
    vec2 steps = clamp((v_SunAndRim - vec2(0.16, 0.58)) * vec2(9.0, 6.0), 0.0, 1.0);
    vec3 color = v_Color.rgb * mix(u_ShadeOverLight, vec3(1.0), steps.x);
    color += (1.0 - color) * u_Rim * steps.y;
    o_Color = vec4(color * v_Color.a, v_Color.a);
})";

Vec4 AsVector(Rgba color) {
    return {color.r, color.g, color.b, color.a};
}

// The nearest animator counts, starting at the renderer's own node and going up through its
// parents. A model without clips stays at rest. The caller must have checked that `Mesh` is set.
const Animator* PoserOf(const ModelRenderer& renderer) {
    if (renderer.Mesh->Clips.empty())
        return nullptr;
    for (const Node* node = &renderer.GetNode(); node; node = node->Parent()) {
        if (const Animator* animator = node->Get<Animator>())
            return animator;
    }
    return nullptr;
}

} // namespace

ModelPass::Mesh::Mesh(const Model& model) {
    // The vertex array is bound first so that it records the index buffer and the attributes;
    // `Draw` then has to bind nothing else.
    glBindVertexArray(Layout);
    glBindBuffer(GL_ARRAY_BUFFER, Vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(model.Vertices.size() * sizeof(ModelVertex)),
                 model.Vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, Indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(model.Indices.size() * sizeof(GLushort)),
                 model.Indices.data(), GL_STATIC_DRAW);
    Gl::SetAttribute(0, 3, GL_FLOAT, sizeof(ModelVertex), offsetof(ModelVertex, Position));
    Gl::SetAttribute(1, 3, GL_FLOAT, sizeof(ModelVertex), offsetof(ModelVertex, Normal));
    Gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(ModelVertex), offsetof(ModelVertex, Color));
    // Reads two bytes in a row, the limb index and the glow. Normalising turns limb 3 into 3 /
    // 255, which the shader multiplies by 255 and rounds back to 3.
    Gl::SetAttribute(3, 2, GL_UNSIGNED_BYTE, sizeof(ModelVertex), offsetof(ModelVertex, LimbIndex));
}

ModelPass::ModelPass()
    : m_Program(kVertexShader, kFragmentShader), m_CopiesUniform(m_Program.Uniform("u_Copies")),
      m_StrideUniform(m_Program.Uniform("u_Stride")) {}

void ModelPass::Gather(const View& view) {
    // Uniforms stay with the program, so setting them once here serves both draws.
    SetLight(view);
    m_Opaque.clear();
    m_Translucent.clear();
    for (const ModelRenderer* renderer : ModelRenderer::Live()) {
        const Model* model = renderer->Mesh;
        if (!model || renderer->Tint.a <= 0 || !view.OnLayer(*renderer))
            continue;
        const Mat4 toWorld = renderer->GetNode().DrawMatrix();
        const Animator* poser = PoserOf(*renderer);
        const Vec3 center = toWorld * Vec4(model->Extent.Center(), 1);
        // Half the diagonal, left unscaled. It is also the rank of opaque copies, so copies of one
        // model rank equal at any scale and stay together for instancing.
        const float radius = distance(model->Extent.Min, model->Extent.Max) * 0.5f;
        const float scale = std::max({length(toWorld[0]), length(toWorld[1]), length(toWorld[2])});
        // The margin is in model units and grows with the largest scale: a radius of 1.5 on an
        // animated model at scale 2 is tested as 7.
        if (!view.Sees(center, (radius + (poser ? kPoseMargin : 0)) * scale))
            continue;

        const bool mirrored = glm::determinant(glm::mat3(toWorld)) < 0;
        // Opaque indices come first in a model. With 240 opaque out of 300, the first list gets
        // indices 0 to 239 and the second the other 60. A see-through tint sets the count to 0,
        // which sends the whole model to the second list.
        const std::size_t opaque = renderer->Tint.a < 1 ? 0 : model->OpaqueIndexCount;
        // Small things stand on large ones, so drawing them first saves shading what they hide.
        if (opaque > 0)
            m_Opaque.push_back({model, renderer, poser, toWorld, mirrored, 0, opaque, radius});
        if (const std::size_t rest = model->Indices.size() - opaque; rest > 0) {
            // The negative distance puts far copies first: -20 sorts before -5.
            m_Translucent.push_back(
                {model, renderer, poser, toWorld, mirrored, opaque, rest, -distance(center, view.Eye)});
        }
    }
}

void ModelPass::DrawOpaque(DrawStats& stats) {
    Draw(m_Opaque, stats);
}

void ModelPass::DrawTranslucent(DrawStats& stats) {
    Draw(m_Translucent, stats);
}

void ModelPass::SetLight(const View& view) const {
    const auto set = [this](const char* name, Vec3 value) {
        glUniform3fv(m_Program.Uniform(name), 1, glm::value_ptr(value));
    };
    const LightSettings& settings = view.Light;
    // `Shade` is divided by this below, so it is kept above zero.
    const Vec3 light = glm::max(Vec3(AsVector(settings.Light)), 0.01f);
    // The `glUniform` calls act on the program in use, so this has to come before them.
    m_Program.Use();
    glUniformMatrix4fv(m_Program.Uniform("u_ToClip"), 1, GL_FALSE, glm::value_ptr(view.ToClip));
    set("u_Eye", view.Eye);
    set("u_Sun", Normalized(settings.Sun));
    set("u_Light", light);
    set("u_ShadeOverLight", Vec3(AsVector(settings.Shade)) / light);
    set("u_Rim", AsVector(settings.Rim) * settings.Rim.a);
}

void ModelPass::Draw(std::vector<Copy>& copies, DrawStats& stats) {
    const auto callOf = [](const Copy& copy) {
        // What copies must share to go in one call. `IndexCount` can be left out, because within
        // one list the model and first index already settle it.
        return std::tie(copy.Source, copy.Mirrored, copy.FirstIndex);
    };
    // Rank comes before the grouping, so translucent copies keep their order from far to near and
    // share a call only when they end up next to each other.
    std::stable_sort(copies.begin(), copies.end(), [&](const Copy& a, const Copy& b) {
        return a.Rank != b.Rank ? a.Rank < b.Rank : callOf(a) < callOf(b);
    });

    m_Program.Use();
    glEnable(GL_CULL_FACE);
    for (auto next = copies.begin(); next != copies.end();) {
        const Copy& first = *next;
        // Ten limbs take 32 vectors, so 7 copies fit in 236 and the eighth starts another call. A
        // single copy fits with up to 78 limbs, as 2 + 3 * 78 = 236.
        const std::size_t stride = 2 + 3 * first.Source->Limbs.size();
        m_Uniforms.clear();
        while (next != copies.end() && callOf(*next) == callOf(first) &&
               m_Uniforms.size() + stride <= kUniformVectors)
            AppendUniforms(*next++);

        const auto count = static_cast<GLsizei>(m_Uniforms.size() / stride);
        // Meshes are kept by the address of their model. The upload happens once, so later changes
        // to its vertices or indices would not show.
        glBindVertexArray(m_Meshes.try_emplace(first.Source, *first.Source).first->second.Layout);
        glUniform1i(m_StrideUniform, static_cast<GLint>(stride));
        glUniform4fv(m_CopiesUniform, static_cast<GLsizei>(m_Uniforms.size()), glm::value_ptr(m_Uniforms[0]));
        // Mirroring reverses the winding on screen. Without the switch, culling would drop the
        // visible sides and keep the hidden ones.
        glFrontFace(first.Mirrored ? GL_CCW : GL_CW);
        // The offset is in bytes: first index 240 lies at byte 480.
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(first.IndexCount), GL_UNSIGNED_SHORT,
                                reinterpret_cast<const void*>(first.FirstIndex * sizeof(GLushort)), count);
        ++stats.DrawCalls;
        stats.Triangles += static_cast<int>(first.IndexCount / 3) * count;
    }
    glDisable(GL_CULL_FACE);
}

// Must append exactly as many vectors as the stride in `Draw`, since the shader finds each copy by
// that step.
void ModelPass::AppendUniforms(const Copy& copy) {
    m_Uniforms.push_back(AsVector(copy.Renderer->Tint));
    m_Uniforms.push_back(AsVector(copy.Renderer->Flash));
    const auto append = [this](const Mat4& matrix) {
        // GLM stores columns, so transposing makes the rows available. The fourth row of these
        // matrices is always 0, 0, 0, 1 and is left out to save space.
        const Mat4 rows = glm::transpose(matrix);
        m_Uniforms.insert(m_Uniforms.end(), {rows[0], rows[1], rows[2]});
    };

    const Model& model = *copy.Source;
    std::optional<LimbMatrices> limbs;
    if (copy.Poser)
        limbs = model.Matrices(copy.Poser->PoseOf(model));
    // Without a poser every limb gets the plain world matrix, which shows the model at rest. With
    // one, the limb matrix applies first and the world matrix after it.
    for (std::size_t limb = 0; limb < model.Limbs.size(); ++limb)
        append(limbs ? copy.ToWorld * (*limbs)[limb] : copy.ToWorld);
}

} // namespace Kavren
