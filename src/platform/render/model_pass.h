#pragma once

#include "platform/render/gl.h"
#include "platform/render/renderer.h"
#include "platform/render/view.h"

#include <unordered_map>
#include <vector>

namespace Kavren {

class Animator;
class ModelRenderer;
struct Model;

/// Draws the models with two-tone light. The copies of one model go in one instanced call, as many as their
/// limb matrices fit in the uniforms.
class ModelPass {
public:
    ModelPass();

    /// Finds the models in view, for the two calls that follow.
    void Gather(const View& view);
    void DrawOpaque(DrawStats& stats);
    /// The see-through parts of models, and whole models whose tint is see-through, from far to near.
    void DrawTranslucent(DrawStats& stats);

private:
    struct Mesh {
        explicit Mesh(const Model& model);

        Gl::VertexArray Layout;
        Gl::Buffer Vertices;
        Gl::Buffer Indices;
    };
    struct Copy {
        const Model* Source;
        const ModelRenderer* Renderer;
        const Animator* Poser;
        Mat4 ToWorld;
        /// Its triangles wind the other way.
        bool Mirrored;
        std::size_t FirstIndex;
        std::size_t IndexCount;
        /// Lower ones are drawn first.
        float Rank;
    };

    void SetLight(const View& view) const;
    void Draw(std::vector<Copy>& copies, DrawStats& stats);
    void AppendUniforms(const Copy& copy);

    Gl::Program m_Program;
    GLint m_CopiesUniform;
    GLint m_StrideUniform;
    std::unordered_map<const Model*, Mesh> m_Meshes;
    std::vector<Copy> m_Opaque;
    std::vector<Copy> m_Translucent;
    std::vector<Vec4> m_Uniforms;
};

} // namespace Kavren
