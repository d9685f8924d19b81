#pragma once

#include "platform/scene/node.h"
#include "platform/tween/tween.h"

namespace Kavren {

/// How both skill forms open: the title drops in from above, then the content grows, and then `deal` runs.
inline void PlaySkillFormEntrance(Node& topBar, Node& content, const std::function<void()>& deal) {
    topBar.SetActive(false);
    content.SetLocalScale(kZero);
    Tween::Delay(content, 0.15f, [&topBar, &content, deal] {
        const float height = topBar.Position().y;
        topBar.Translate(kUp * 50.f);
        topBar.SetActive(true);
        Tween::MoveY(topBar, height, 0.5f).OnComplete([&content, deal] {
            Tween::Scale(content, kOne, 0.35f).OnComplete(deal);
        });
    });
}

} // namespace Kavren
