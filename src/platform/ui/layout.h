#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

#include <vector>

namespace Kavren {

class FieldValue;
class RectTransform;

/// Where content lies in a larger rectangle, as fractions from its lower left corner.
struct Alignment {
    Vec2 At{0.5f};

    Vec2 FromTopLeft() const { return {At.x, 1 - At.y}; }
};
void ReadField(const FieldValue& value, Alignment& out);

/// The axes on which a node takes the size of its content.
struct LayoutFit {
    bool Width = false;
    bool Height = false;

    /// `size` with those axes taken from `content`.
    Vec2 Apply(Vec2 size, Vec2 content) const {
        return {Width ? content.x : size.x, Height ? content.y : size.y};
    }
};
void ReadField(const FieldValue& value, LayoutFit& out);

/// A component that sets rectangles from what it finds. It is asked at the end of every frame, drawn or not.
class ILayout {
public:
    virtual ~ILayout() = default;

    /// Asks all that are enabled until none has more to do.
    static void RefreshAll();

    /// Does nothing, and answers false, while what it depends on is as it was the last time.
    virtual bool Refresh() = 0;

protected:
    /// Has it asked until `self` is disabled; for `OnEnable`.
    void Enlist(Component& self);

private:
    bool m_Enlisted = false;
};

/// Places the active children of its node, all but those with `IgnoreLayout`.
class LayoutGroup : public Component, private ILayout {
public:
    void Bind(Fields& fields) override;
    void OnEnable() override { Enlist(*this); }

protected:
    struct Item {
        RectTransform* Target = nullptr;
        Vec2 Size{0};
        Vec2 Position{0};

        bool operator==(const Item&) const = default;
    };

    /// Gives each item its size and the place of its top left corner, right of and below that of the
    /// content, whose size it answers. `room` is the size inside the padding.
    virtual Vec2 Arrange(std::vector<Item>& items, Vec2 room) const = 0;

    Vec2 m_Spacing{0};
    Alignment m_Align;
    LayoutFit m_Fit;

private:
    bool Refresh() override;
    void Gather(std::vector<Item>& items) const;

    /// Left, top, right, bottom.
    Vec4 m_Padding{0};
    /// The least that it fits itself to.
    Vec2 m_MinSize{0};
    Vec2 m_LastSize{-1};
    std::vector<Item> m_Last;
    std::vector<Item> m_Items;
};

/// Children in one line, each at its own size.
class LineLayout : public LayoutGroup {
public:
    void Bind(Fields& fields) override;

protected:
    explicit LineLayout(int axis) : m_Axis(axis) {}

private:
    Vec2 Arrange(std::vector<Item>& items, Vec2 room) const override;

    int m_Axis;
    /// The children fill the line's breadth.
    bool m_Stretch = false;
    /// The children share the line's length equally.
    bool m_Share = false;
};

struct RowLayout final : LineLayout {
    RowLayout() : LineLayout(0) {}
};

struct ColumnLayout final : LineLayout {
    ColumnLayout() : LineLayout(1) {}
};

/// Children in cells of one size, row after row.
class GridLayout final : public LayoutGroup {
public:
    void Bind(Fields& fields) override;

private:
    Vec2 Arrange(std::vector<Item>& items, Vec2 room) const override;

    Vec2 m_Cell{100};
    /// 0 for as many as there is room for.
    int m_Columns = 0;
    /// A row that is not full lies in the middle.
    bool m_CenterRows = false;
};

/// Keeps its node out of its parent's layout.
class IgnoreLayout final : public Component {};

} // namespace Kavren
