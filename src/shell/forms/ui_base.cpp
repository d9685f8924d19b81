/*
 * Translates the texts below the node and moves its canvas to the topmost layer, unless that
 * canvas already overrides sorting and so keeps its own.
 */
#include "shell/forms/ui_base.h"

#include "platform/scene/node.h"
#include "platform/ui/canvas.h"
#include "shell/forms/texts.h"

namespace Kavren {

void UIBase::Awake() {
    TranslateTexts(GetNode());
    Canvas* canvas = GetNode().Get<Canvas>();
    if (canvas && !canvas->OverrideSorting) {
        canvas->OverrideSorting = true;
        canvas->Layer = SortingLayer::TopestLayer;
    }
}

} // namespace Kavren
