/*
 * Animates a boss's entrance from tweens that are all created at once and told apart by their
 * delays. Awake records where each piece was designed to stand and moves it aside, then a sequence
 * starts the movement and later destroys the node. All positions in the timeline are offsets from
 * those recorded ones.
 */
#include "levels/forms/boss_banner.h"

#include "platform/scene/fields.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/graphic.h"

namespace Kavren {

void BossBanner::Bind(Fields& fields) {
    fields.Required("ButcherImage", ButcherImage.Look);
    fields.Required("ButcherTxtImage", ButcherTxtImage.Look);
    fields.Required("ButcherLayerOneImage", ButcherLayerOneImage.Look);
    fields.Required("ButcherLayerTwoImage", ButcherLayerTwoImage.Look);
}

void BossBanner::Awake() {
    // Hide has to come before Move, because it stores the DesignedX that every slide is computed
    // from.
    ButcherImage.Hide(m_Side);
    ButcherTxtImage.Hide(-m_Side);
    ButcherLayerOneImage.Hide(m_Side);
    ButcherLayerTwoImage.Hide(m_Side);
    // The last tween ends 1.22 seconds into Move, so the node goes about 0.28 seconds later. A
    // timeline stretched beyond 1.5 seconds would be cut off.
    Sequence(*this).Wait(0.1f).Call([this] { Move(); }).Wait(1.5f).Call([this] { GetNode().Destroy(); });
}

void BossBanner::Move() {
    const Piece& boss = ButcherImage;
    boss.Slide(boss.DesignedX + 20 * m_Side, 0, 0.02f);
    boss.Slide(boss.DesignedX, 0.02f, 0.04f);
    // Each slide starts when the one before it arrives; change one time and its neighbour must
    // change too, or two moves overlap.
    boss.Slide(boss.DesignedX - 15 * m_Side, 0.04f, 1.13f);
    boss.Slide(boss.Off(m_Side), 1.13f, 1.17f);
    boss.Fade(1, 0.02f, 0.02f);
    boss.Fade(0, 1.17f, 1.2f);

    const Piece& title = ButcherTxtImage;
    title.Slide(title.DesignedX, 0.05f, 0.07f);
    title.Slide(title.DesignedX + 50 * m_Side, 0.07f, 1.13f);
    title.Slide(title.Off(-m_Side), 1.13f, 1.16f);
    title.Fade(1, 0.05f, 0.07f);
    title.Fade(0, 1.13f, 1.16f);

    const auto moveBand = [this](const Piece& band, float enter, float leave, Ease ease) {
        band.Slide(band.DesignedX + 10 * m_Side, enter, enter + 0.02f);
        band.Slide(band.DesignedX, enter + 0.02f, enter + 0.07f);
        // The bands leave to the left whichever side they came from, unlike the picture and the
        // title, which go back to their own side.
        band.Slide(band.Off(Left), leave, leave + 0.05f).SetEase(ease);
        band.Fade(1, enter, enter + 0.02f);
        band.Fade(0, leave, leave + 0.05f);
    };
    moveBand(ButcherLayerOneImage, 0.02f, 1.16f, Ease::InElastic);
    moveBand(ButcherLayerTwoImage, 0, 1.17f, Ease::InBack);
}

void BossBanner::Piece::Hide(float side) {
    RectTransform& rect = Look->GetNode().Require<RectTransform>();
    DesignedX = rect.AnchoredPosition().x;
    rect.SetAnchoredPosition({Off(side), rect.AnchoredPosition().y});
    Look->Color.a = 0;
}

float BossBanner::Piece::Off(float side) const {
    // The distance grows with the designed offset: from x 200, left gives -100 and right gives
    // 500. A piece designed at x 0 does not move aside at all, and only its zero alpha hides it.
    return DesignedX + side * 1.5f * std::abs(DesignedX);
}

Tween BossBanner::Piece::Slide(float x, float from, float to) const {
    Node& node = Look->GetNode();
    return Tween::AnchoredMove(node, {x, node.GetRect()->AnchoredPosition().y}, to - from).SetDelay(from);
}

void BossBanner::Piece::Fade(float alpha, float from, float to) const {
    Tween::Run(*Look, to - from, [look = Look, alpha](float t) {
        // The start value is taken as the opposite of the target, so this suits only 0 and 1; a
        // target of 0.5 would stay at 0.5 throughout.
        look->Color.a = glm::mix(1 - alpha, alpha, t);
    }).SetDelay(from);
}

} // namespace Kavren
