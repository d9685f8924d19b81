#pragma once

#include "bake/models/shapes.h"
#include "bake/models/values.h"
#include "platform/scene/model.h"

namespace Kavren::Bake {

/// Every file of content/models, by name.
using ModelSources = std::map<std::string, Yaml>;

/// Turns the limbs and shapes of a model's source, and of the pieces that it uses, into a model's limbs and
/// its one mesh.
class MeshBuilder {
public:
    /// `variants` are the choices made among the source's variants; their palettes and pieces win.
    static Model Build(const Yaml& source, const std::vector<const Yaml*>& variants,
                       const ModelSources& sources);

private:
    /// What a shape inherits from the groups and pieces around it.
    struct Scope {
        Mat4 matrix{1};
        Palette palette;
        int limb = 0;
        int copy = 0;
        int depth = 0;
        float glow = 0;
        float alpha = 1;
    };

    explicit MeshBuilder(const ModelSources& sources) : m_Sources(sources) {}

    void AddLimb(const Yaml& limb, Scope scope, const std::string& side);
    void AddShapes(const Yaml* shapes, const Scope& scope);
    void AddShape(const Yaml& shape, const Scope& outer);
    void AddPiece(const Yaml& use, Scope scope);
    void AddMesh(Mesh mesh, const Yaml& shape, const Scope& scope);
    int FindLimb(const std::string& name) const;

    const ModelSources& m_Sources;
    std::map<std::string, std::string> m_PieceAliases;
    Model m_Model;
    std::vector<std::uint16_t> m_Translucent;
};

} // namespace Kavren::Bake
