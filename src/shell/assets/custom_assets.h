#pragma once

#include "platform/scene/component.h"

#include <vector>

namespace Kavren {

struct Model;
struct Sprite;

/// An authored list of sprites that the tables refer to by index.
class SpritesAsset final : public Component {
public:
    void Bind(Fields& fields) override;

    /// An index outside the list is logged as an error and gives null.
    const Sprite* At(int index) const;

private:
    std::vector<const Sprite*> m_SpritesAssets;
};

/// The meshes of the door digits 0 to 9.
class MeshFilterAsset final : public Component {
public:
    void Bind(Fields& fields) override;

    const Model* Digit(int digit) const { return m_MeshFilterAssets.at(digit); }

private:
    std::vector<const Model*> m_MeshFilterAssets;
};

} // namespace Kavren
