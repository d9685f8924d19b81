/*
 * Gives UI tests a small screen, a canvas built from JSON and a hand-driven frame loop. Show
 * builds the tree and hooks its buttons. The pointer helpers then send input and run frames, and
 * the clicks gather in a list that Tap reads. A test must call Show, because the lookups and the
 * destructor both dereference the root.
 */
#pragma once

#include "platform/components.h"
#include "platform/core/time.h"
#include "platform/scene/camera.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_system.h"

#include <gmock/gmock.h>

namespace Kavren {

/// A screen of half the reference size. Its helpers take reference pixels from the screen's centre.
class UiFixture : public testing::Test {
protected:
    UiFixture() {
        RegisterPlatformComponents();
        Screen::Set({540, 960}, {{0, 0}, {540, 960}});
    }
    ~UiFixture() override {
        // Ends any press still held before its target goes. The last frame runs while the members
        // still exist.
        Ui::Cancel();
        Root->Destroy();
        Frames();
    }

    /// Every button notes its name in `Clicks`.
    void Show(const std::string& children) {
        // The text is pasted into a JSON array, so it may hold several nodes separated by commas.
        Root = &Template::FromJson(R"({"rect": {}, "components": {"RootCanvas": {}}, "children": [)" +
                                   children + "]}")
                    .Instantiate();
        for (Button* button : Root->GetAllInChildren<Button>())
            button->AddListener([this, button] { Clicks.push_back(button->GetNode().Name()); });
        Frames();
    }

    // The name must exist in the tree, since the result is dereferenced unchecked.
    Node& Named(std::string_view name) const { return *Root->FindDescendant(name); }
    // One world unit is 64 reference pixels.
    Vec2 PlaceOf(std::string_view name) const { return Vec2(Named(name).Position()) * 64.f; }
    Vec2 SizeOf(std::string_view name) const { return Named(name).GetRect()->Size(); }

    static void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            Time::BeginFrame();
            Ui::ProcessInput();
            Scene::Update();
            Tween::UpdateAll();
            Scene::LateUpdate();
            Ui::UpdateLayout();
        }
    }
    // On the default screen the point (100, 0) becomes (270 + 50, 480).
    static Vec2 OnScreen(Vec2 point) { return Screen::Size() * 0.5f + point * Screen::PixelsPerReference(); }
    static void Drag(Vec2 from, Vec2 to, int frames) {
        Ui::Press(OnScreen(from));
        // Counting from 1 makes the last move land exactly on the end point. With no frames the
        // loop is skipped, which leaves a plain press and release.
        for (int i = 1; i <= frames; ++i) {
            Ui::Move(OnScreen(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frames))));
            Frames();
        }
        Ui::Release();
        Frames();
    }
    /// The name of the button that answered, if any.
    std::string Tap(Vec2 point) {
        Clicks.clear();
        Drag(point, point, 0);
        return Clicks.empty() ? "" : Clicks.back();
    }
    static UiDrawList Drawn() {
        UiDrawList list;
        Ui::BuildDrawList(list);
        return list;
    }

    Node* Root = nullptr;
    std::vector<std::string> Clicks;
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    // The tolerance absorbs float rounding.
    return distance(arg, Vec2(x, y)) < 0.1f;
}

} // namespace Kavren
