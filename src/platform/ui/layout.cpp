/*
 * Keeps containers and their children sized to each other. Layouts enlist when enabled, and
 * `RefreshAll` runs over them in passes until none reports a change. `LayoutGroup::Refresh`
 * gathers the children, lets `Arrange` work out sizes and places down from the top left, writes
 * them to the rectangles, and keeps the result as the snapshot for its next comparison.
 */
#include "platform/ui/layout.h"

#include "platform/scene/fields.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/ui_system.h"

#include <algorithm>
#include <map>
#include <utility>

namespace Kavren {
namespace {

/// Sizes travel up through fitted parents and down through stretched children, a level or more a pass.
constexpr int kMostPasses = 8;

struct Enlisted {
    Handle<Component> Self;
    ILayout* Layout = nullptr;
};
std::vector<Enlisted> g_Layouts;

} // namespace

void ILayout::Enlist(Component& self) {
    // The flag outlasts a disable and enable between two refreshes, so the component isn't listed
    // twice.
    if (!std::exchange(m_Enlisted, true))
        g_Layouts.push_back({&self, this});
}

void Ui::UpdateLayout() {
    ILayout::RefreshAll();
}

void ILayout::RefreshAll() {
    std::erase_if(g_Layouts, [](const Enlisted& entry) {
        // `Layout` points into the component, so it is touched only while `Self` still resolves.
        // Clearing the flag lets the component enlist again.
        if (entry.Self && !entry.Self->IsLive())
            entry.Layout->m_Enlisted = false;
        return !entry.Self || !entry.Self->IsLive();
    });
    bool changed = true;
    // The limit stops layouts that keep changing each other; what is left goes on at the next
    // call.
    for (int pass = 0; changed && pass < kMostPasses; ++pass) {
        changed = false;
        for (const Enlisted& entry : g_Layouts)
            changed = entry.Layout->Refresh() || changed;
    }
}

void ReadField(const FieldValue& value, Alignment& out) {
    static const std::map<std::string, Vec2> kPlaces = {
        {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
        {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
        {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}}};
    const auto found = kPlaces.find(value.AsString());
    if (found == kPlaces.end())
        value.Fail("expected center, left, right, top, bottom or a corner such as top-left");
    out.At = found->second;
}

void ReadField(const FieldValue& value, LayoutFit& out) {
    const std::string axes = value.AsString();
    out = {axes == "width" || axes == "both", axes == "height" || axes == "both"};
    if (!out.Width && !out.Height && axes != "none")
        value.Fail("expected none, width, height or both");
}

void LayoutGroup::Bind(Fields& fields) {
    fields.Optional("padding", m_Padding);
    fields.Optional("spacing", m_Spacing);
    fields.Optional("align", m_Align);
    fields.Optional("fit", m_Fit);
    fields.Optional("minSize", m_MinSize);
}

void LayoutGroup::Gather(std::vector<Item>& items) const {
    items.clear();
    const Node& node = GetNode();
    for (int i = 0; i < node.ChildCount(); ++i) {
        const Node& child = node.Child(i);
        if (RectTransform* rect = child.GetRect(); rect && child.ActiveSelf())
            items.push_back({rect, rect->Size(), rect->AnchoredPosition()});
    }
}

bool LayoutGroup::Refresh() {
    RectTransform& own = GetNode().Require<RectTransform>();
    Gather(m_Items);
    // Children with `IgnoreLayout` must still be in `m_Items` here, because `m_Last` holds them
    // too. Dropped any earlier, they would make the two differ every time.
    if (own.Size() == m_LastSize && m_Items == m_Last)
        return false;

    std::erase_if(m_Items, [](const Item& item) { return item.Target->GetNode().Get<IgnoreLayout>(); });
    const Vec2 padding(m_Padding[0] + m_Padding[2], m_Padding[1] + m_Padding[3]);
    const Vec2 content = Arrange(m_Items, own.Size() - padding);
    own.SetSize(m_Fit.Apply(own.Size(), glm::max(content + padding, m_MinSize)));

    // Uses the size after fitting. At 300 wide, with padding of 10 a side, centred content of 200
    // starts at 10 + 80 * 0.5 = 50.
    const Vec2 corner = Vec2(m_Padding) + (own.Size() - padding - content) * m_Align.FromTopLeft();
    for (const Item& item : m_Items) {
        RectTransform& rect = *item.Target;
        rect.AnchorMin = rect.AnchorMax = {0, 1};
        rect.SizeDelta = item.Size;
        // Item positions run down while pivots and anchored positions run up, hence the two flips:
        // a 100 by 50 item at 10, 10 with a centred pivot goes to 60, -35.
        const Vec2 pivot = corner + item.Position + item.Size * Vec2(rect.Pivot.x, 1 - rect.Pivot.y);
        rect.SetAnchoredPosition({pivot.x, -pivot.y});
    }
    Gather(m_Last);
    m_LastSize = own.Size();
    return true;
}

void LineLayout::Bind(Fields& fields) {
    LayoutGroup::Bind(fields);
    fields.Optional("stretch", m_Stretch);
    fields.Optional("share", m_Share);
}

Vec2 LineLayout::Arrange(std::vector<Item>& items, Vec2 room) const {
    const int across = 1 - m_Axis;
    const float spacing = m_Spacing[m_Axis];
    Vec2 content(0);
    float next = 0;
    for (Item& item : items) {
        // The extra spacing makes up for the gap that the last item lacks: 3 items in 320 with
        // spacing 10 get 330 / 3 - 10 = 100.
        if (m_Share)
            item.Size[m_Axis] = (room[m_Axis] + spacing) / static_cast<float>(items.size()) - spacing;
        if (m_Stretch)
            item.Size[across] = room[across];
        item.Position[m_Axis] = next;
        content[m_Axis] = next + item.Size[m_Axis];
        content[across] = std::max(content[across], item.Size[across]);
        next = content[m_Axis] + spacing;
    }
    for (Item& item : items)
        item.Position[across] = (content[across] - item.Size[across]) * m_Align.FromTopLeft()[across];
    return content;
}

void GridLayout::Bind(Fields& fields) {
    LayoutGroup::Bind(fields);
    fields.Required("cell", m_Cell);
    fields.Optional("columns", m_Columns);
    fields.Optional("centerRows", m_CenterRows);
}

Vec2 GridLayout::Arrange(std::vector<Item>& items, Vec2 room) const {
    const Vec2 step = m_Cell + m_Spacing;
    // Adds a spacing because there is one gap fewer than cells, and half a unit against rounding:
    // room 320, cells of 100 and spacing 10 give 330.5 / 110, so 3.
    const int columns =
        m_Columns > 0 ? m_Columns : std::max(1, static_cast<int>((room.x + m_Spacing.x + 0.5f) / step.x));
    const int count = static_cast<int>(items.size());
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // 5 items in 3 columns leave 1 cell unused in row 1, which moves that row right by half a
        // step.
        const int unused = m_CenterRows ? std::max(0, (row + 1) * columns - count) : 0;
        items[i].Size = m_Cell;
        items[i].Position = (Vec2(i % columns, row) + Vec2(unused, 0) * 0.5f) * step;
    }
    // Without items there are no rows, and the `max` keeps the height from becoming minus the
    // spacing.
    return glm::max(Vec2(columns, (count + columns - 1) / columns) * step - m_Spacing, Vec2(0));
}

} // namespace Kavren
