/*
 * Works out a rectangle from its parent's rectangle, two anchors, a pivot and a size delta.
 * Nothing is cached: a size is computed on request, and where the anchors differ that asks the
 * parent, which may ask its own parent in turn. The position is not held here but in the node, as
 * the pivot's distance from the anchor point. Reading a template reduces its fields to these same
 * few values.
 */
#include "platform/scene/rect_transform.h"

#include "platform/scene/fields.h"

namespace Kavren {

namespace {
struct NamedAnchor {
    std::string_view Name;
    Vec4 MinAndMax;
};

constexpr NamedAnchor kAnchors[] = {
    {"center", {0.5f, 0.5f, 0.5f, 0.5f}}, {"top", {0.5f, 1, 0.5f, 1}},
    {"bottom", {0.5f, 0, 0.5f, 0}},       {"left", {0, 0.5f, 0, 0.5f}},
    {"right", {1, 0.5f, 1, 0.5f}},        {"top-left", {0, 1, 0, 1}},
    {"top-right", {1, 1, 1, 1}},          {"bottom-left", {0, 0, 0, 0}},
    {"bottom-right", {1, 0, 1, 0}},       {"stretch", {0, 0, 1, 1}},
    {"stretch-x", {0, 0.5f, 1, 0.5f}},    {"stretch-y", {0.5f, 0, 0.5f, 1}},
    {"top-stretch", {0, 1, 1, 1}},        {"bottom-stretch", {0, 0, 1, 0}},
    {"left-stretch", {0, 0, 0, 1}},       {"right-stretch", {1, 0, 1, 1}},
};

// A list is taken as min x, min y, max x, max y, and a name is looked up in the table in that same
// order.
Vec4 ReadAnchor(const FieldValue& value) {
    if (value.IsList()) {
        Vec4 anchor;
        ReadField(value, anchor);
        return anchor;
    }
    const std::string name = value.AsString();
    for (const NamedAnchor& anchor : kAnchors) {
        if (anchor.Name == name)
            return anchor.MinAndMax;
    }
    value.Fail("unknown anchor \"" + name + '"');
}
} // namespace

void RectTransform::Bind(Fields& fields) {
    Vec4 inset{0};
    // An inset implies stretching both ways, but it is read before the anchor, so an explicit
    // anchor still decides which axes stretch.
    if (const std::optional<FieldValue> value = fields.Find("inset")) {
        ReadField(*value, inset);
        AnchorMin = Vec2(0);
        AnchorMax = Vec2(1);
    }
    if (const std::optional<FieldValue> value = fields.Find("anchor")) {
        const Vec4 anchor = ReadAnchor(*value);
        AnchorMin = {anchor[0], anchor[1]};
        AnchorMax = {anchor[2], anchor[3]};
    }
    const Vec2 stretched(glm::notEqual(AnchorMin, AnchorMax));
    // Drops the default size on stretched axes, since there it would be added to the parent's
    // span. An explicit size read below is kept.
    SizeDelta *= 1.f - stretched;
    Vec2 position = AnchoredPosition();
    fields.Optional("pivot", Pivot);
    fields.Optional("size", SizeDelta);
    fields.Optional("pos", position);

    // The list runs left, top, right, bottom. Multiplying by the mask ignores insets on axes that
    // do not stretch.
    const Vec2 leftBottom = Vec2(inset[0], inset[3]) * stretched;
    const Vec2 rightTop = Vec2(inset[2], inset[1]) * stretched;
    SizeDelta -= leftBottom + rightTop;
    // The pivot must shift along with the smaller size. With left 10, right 30 and pivot 0.5, the
    // width changes by -40 and the pivot moves by -10, so in a parent 200 wide it covers 10 to
    // 170.
    SetAnchoredPosition(position + glm::mix(leftBottom, -rightTop, Pivot));
}

Vec2 RectTransform::AnchoredPosition() const {
    return Vec2(GetNode().m_Position);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    GetNode().MoveTo(Vec3(position, GetNode().m_Position.z));
}

Vec2 RectTransform::Size() const {
    // Equal anchors end the climb through the parents.
    return AnchorMin == AnchorMax ? SizeDelta : SizeDelta + ParentRect().Size() * (AnchorMax - AnchorMin);
}

void RectTransform::SetSize(Vec2 size) {
    SizeDelta = size - ParentRect().Size() * (AnchorMax - AnchorMin);
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    // The pivot is the origin: a width of 100 with pivot 0.25 runs from -25 to 75.
    return {-Pivot * size, (1.f - Pivot) * size};
}

void RectTransform::Stretch() {
    AnchorMin = Vec2(0);
    AnchorMax = Vec2(1);
    SizeDelta = Vec2(0);
    SetAnchoredPosition(Vec2(0));
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    return parent.Min + parent.Size() * (AnchorMin + (AnchorMax - AnchorMin) * Pivot);
}

Rect RectTransform::ParentRect() const {
    const Node* parent = GetNode().Parent();
    return parent && parent->GetRect() ? parent->GetRect()->LocalRect() : Rect{};
}

} // namespace Kavren
