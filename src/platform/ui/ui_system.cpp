/*
 * Fills the draw list and answers where UI nodes are and whether a tap reaches them. Each call
 * works from a fresh PlaceAll(), so nothing has to be kept in step with the node tree. Drawing
 * uses the placements for drawing, while the queries use those for touching, and Elements() and
 * Reach() share TapReaches() as their test.
 */
#include "platform/ui/ui_system.h"

#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/image.h"
#include "platform/ui/motions.h"
#include "platform/ui/painter.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

#include <algorithm>

namespace Kavren {
namespace {

const Text* ShownText(const Node& node) {
    const Text* text = node.Get<Text>();
    return text && text->IsLive() && text->Color.a > 0 && !text->GetText().empty() ? text : nullptr;
}

// Goes depth first, the node itself before its children, and stops at the first text that shows.
const Text* FirstShownText(const Node& node) {
    const Text* text = ShownText(node);
    for (int i = 0; i < node.ChildCount() && !text; ++i)
        text = FirstShownText(node.Child(i));
    return text;
}

bool TapReaches(const std::vector<Placement>& placements, Vec2 point, Node& target) {
    const Placement* hit = HitTest(placements, point);
    if (!hit || !hit->Interactable)
        return false;
    // The topmost node hit may be a label inside a button. Comparing the nearest handler of both
    // nodes lets the label count as the button, while a tap that another handler would hear does
    // not count.
    const Node* listener = NearestWith<IPointerHandler>(hit->Target);
    if (!listener || listener != NearestWith<IPointerHandler>(&target))
        return false;
    const Control* control = listener->Get<Control>();
    // A handler without a Control has nothing to disable it, so it counts as reachable.
    return !control || (control->IsLive() && control->Interactable);
}

// The result points into the vector, so the caller must keep that alive while using it.
const Placement* PlacementOf(const std::vector<Placement>& placements, const Node& target) {
    const auto found = std::find_if(placements.begin(), placements.end(),
                                    [&target](const Placement& each) { return each.Target == &target; });
    return found == placements.end() ? nullptr : &*found;
}

} // namespace

void Ui::RegisterComponents() {
    Scene::Components()
        .Add<RootCanvas, SafeArea, Canvas, CanvasGroup, Mask>()
        .Add<Image, RawImage, Text>()
        .Add<RowLayout, ColumnLayout, GridLayout, IgnoreLayout>()
        .Add<Button, Toggle, ToggleGroup, ScrollView>()
        .Add<PopIn, Spin, Pulse>();
}

void Ui::BuildDrawList(UiDrawList& list) {
    list.clear();
    // The back to front order carries over into the list, so nearer nodes are painted over those
    // behind them.
    for (const Placement& placement : PlaceAll(PlaceFor::Drawing)) {
        if (placement.Tint.a <= 0)
            continue;
        Painter painter(list, placement);
        for (const auto& component : placement.Target->Components())
            if (const auto* graphic = dynamic_cast<const Graphic*>(component.get()))
                if (graphic->IsLive() && graphic->Color.a > 0)
                    graphic->Paint(painter, placement.Area);
    }
}

std::vector<UiElement> Ui::Elements() {
    const std::vector<Placement> placements = PlaceAll(PlaceFor::Touching);
    std::vector<UiElement> elements;
    for (const Placement& placement : placements) {
        Node& node = *placement.Target;
        const Rect area = placement.VisibleArea();
        const bool isControl = !HandlersOf<IPointerHandler>(node).empty();
        // A control borrows the first text below it as its content. That label is still listed as
        // an element of its own when its turn comes.
        const Text* text = isControl ? FirstShownText(node) : ShownText(node);
        // Leaves out plain nodes, those that the masks hide entirely and those faded to nothing.
        if ((!isControl && !text) || IsEmpty(area) || placement.Tint.a <= 0)
            continue;
        elements.push_back({&node, area, text ? WithoutColorTags(text->GetText()) : std::string(),
                            TapReaches(placements, area.Center(), node)});
    }
    return elements;
}

Rect Ui::AreaOf(Node& target) {
    const std::vector<Placement> placements = PlaceAll(PlaceFor::Touching);
    const Placement* placement = PlacementOf(placements, target);
    return placement ? placement->ToScreen(placement->Area) : Rect{};
}

Rect Ui::Reach(Node& target, float most) {
    const std::vector<Placement> placements = PlaceAll(PlaceFor::Touching);
    const Placement* placement = PlacementOf(placements, target);
    if (!placement)
        return {};
    // Starts from the centre of the visible part, since the centre of the whole rectangle may be
    // masked away.
    const Vec2 centre = placement->VisibleArea().Center();
    const auto extent = [&](Vec2 step) {
        float distance = 0;
        // Goes a pixel at a time and stops at the first miss: if taps 1 to 5 pixels away arrive
        // and the sixth does not, the distance is 5. A `most` of 2.5 allows 2.
        while (distance + 1 <= most && TapReaches(placements, centre + step * (distance + 1), target))
            ++distance;
        return distance;
    };
    // Reaching 5 left, 3 down, 8 right and 4 up gives a rectangle from centre - (5, 3) to centre +
    // (8, 4).
    return {centre - Vec2(extent({-1, 0}), extent({0, -1})), centre + Vec2(extent({1, 0}), extent({0, 1}))};
}

} // namespace Kavren
