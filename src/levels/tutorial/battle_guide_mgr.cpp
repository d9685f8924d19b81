/*
 * Lays a text and a row of six arrows on the floor and takes them away again. The handles kept
 * here are what clearing works from, so clear one guide before creating another.
 */
#include "levels/tutorial/battle_guide_mgr.h"

#include "battle/entity/entity_extension.h"
#include "platform/scene/particle_system.h"
#include "platform/scene/text_mesh.h"
#include "shell/assets/custom_resource_mgr.h"

namespace Kavren {

namespace {
constexpr int kArrowType = 50001;
constexpr int kArrowCount = 6;
} // namespace

void GuideArrowItem::SetIndex(int index) {
    // Arrow 0 starts at once, arrow 5 after 0.625 s.
    for (ParticleSystem* particles : GetNode().GetAllInChildren<ParticleSystem>())
        particles->StartDelay = static_cast<float>(index) * 0.125f;
}

void BattleGuideMgr::CreateGuideArrowItems(std::string text) {
    m_GuideText = &CustomResourceMgr::InstantiateObject("UI/GuideText");
    m_GuideText->SetPosition({0, 0.1f, 5});
    m_GuideText->Require<TextMesh>().Content = std::move(text);

    for (int i = 0; i < kArrowCount; ++i) {
        // The row runs from z 6.5 to z 14, beyond the text at z 5.
        const Vec3 position{0, 0.1f, 6.5f + 1.5f * static_cast<float>(i)};
        auto* arrow = EntityExtension::ShowSpecialEffect<GuideArrowItem>(
            std::make_shared<EntityData>(kArrowType, position));
        // The arrows shown so far are already listed and can still be cleared.
        if (!arrow)
            return;
        arrow->SetIndex(i);
        guideArrowItems.emplace_back(arrow);
    }
}

void BattleGuideMgr::ClearGuideItems() {
    for (const Handle<GuideArrowItem>& arrow : guideArrowItems)
        if (arrow)
            arrow->Hide();
    guideArrowItems.clear();
    if (m_GuideText)
        m_GuideText->Destroy();
}

} // namespace Kavren
