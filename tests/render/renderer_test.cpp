/*
 * Draws small scenes off screen and judges them by the colours of the pixels and by the counts of
 * draw calls and triangles. Add, AddUi and AddBlock hang things under one root, Draw lets time
 * pass, paints and reads the picture back, and At, AtWorld and Count look into that picture. A
 * change to the scene is therefore seen only after the next Draw, which also replaces the
 * statistics.
 */
#include "platform/components.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/host/headless/offscreen_context.h"
#include "platform/render/renderer.h"
#include "platform/scene/animator.h"
#include "platform/scene/camera.h"
#include "platform/scene/model_renderer.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "platform/scene/visuals.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_system.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace Kavren {
namespace {

constexpr Vec2 kWindow{640, 960};
constexpr Rect kViewport{{50, 0}, {590, 960}};
// The same colour as the camera's #669966: 0x66 is 102 of 255, or 0.4, and 0x99 is 0.6. The two
// must change together.
constexpr Rgba kBackground{0.4f, 0.6f, 0.4f};
constexpr Rgba kBlue{0, 0, 1};

/// A 540 x 960 screen in a wider window, with the game's view of the origin on a plain background.
class Drawing : public testing::Test {
protected:
    Drawing() {
        RegisterPlatformComponents();
        Log::SetSink([](LogKind kind, std::string_view text) { EXPECT_NE(kind, LogKind::Error) << text; });
        Screen::Set(kViewport.Size(), {Vec2(0), kViewport.Size()});
        Eye = Add(R"({"position": [0, 12, -7], "rotation": [60, 0, 0],
                      "components": {"Camera": {"background": "#669966"}}})")
                  .Get<Camera>();
    }
    ~Drawing() override {
        Log::SetSink(nullptr);
        Root.Destroy();
        Scene::LateUpdate();
    }

    Node& Add(const std::string& json) { return Template::FromJson(json).Instantiate(&Root); }
    // On this screen one unit of the canvas is half a pixel, counted from the centre: a box at
    // [300, 0] of size [200, 200] is centred on (420, 480) and covers 100 x 100 pixels.
    Node& AddUi(const std::string& children) {
        return Add(R"({"rect": {}, "components": {"RootCanvas": {}}, "children": [)" + children + "]}");
    }
    // The picture is painted once, after the last frame. The earlier frames only move the visuals
    // on.
    void Draw(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Time::BeginFrame();
            UpdateVisuals();
        }
        Ui::UpdateLayout();
        Stats = Painter.Draw(kWindow, kViewport);
        Picture = Painter.ReadPixels();
    }

    // Screen points count from the lower left of the viewport, picture rows from the top: (0, 0)
    // is column 50 of row 959. A negative x down to -50 reaches into the left bar.
    Rgba At(Vec2 screen) const {
        const glm::ivec2 pixel(screen + kViewport.Min);
        const Bitmap::Pixel& bytes = Picture.At(pixel.x, Picture.Height - 1 - pixel.y);
        return {bytes[0] / 255.f, bytes[1] / 255.f, bytes[2] / 255.f};
    }
    Rgba AtWorld(Vec3 world) const { return At(Eye->WorldToScreen(world)); }
    // A single channel may be off by about 15 steps of 255. Alpha is ignored.
    static bool Near(Rgba a, Rgba b) { return length(Vec3(a.r - b.r, a.g - b.g, a.b - b.b)) < 0.06f; }
    int Count(Rgba color, const Rect& area) const {
        int count = 0;
        for (float y = area.Min.y; y < area.Max.y; ++y) {
            for (float x = area.Min.x; x < area.Max.x; ++x)
                count += Near(At({x, y}), color);
        }
        return count;
    }

    // Members are built in this order and destroyed in reverse, so the context exists for the
    // whole life of the renderer.
    OffscreenContext Context{static_cast<int>(kWindow.x), static_cast<int>(kWindow.y)};
    Renderer Painter;
    Node& Root = Node::Create("Test");
    Camera* Eye = nullptr;
    DrawStats Stats;
    Bitmap Picture;
};

/// A white block of side 1 without a bottom or a back, that state 1 moves 2 to the right.
const Model& Block() {
    static const Model block = [] {
        Model model{.Limbs = {Limb()},
                    .Extent = {Vec3(-0.5f), Vec3(0.5f)},
                    .Clips = {{.Length = 1, .Tracks = {{.Keys = {{0, kRight * 2.f}}}}}},
                    .States = {{1, 0}}};
        // LookRotation turns the corners, all given on the near side at z = -1, to the side that
        // the normal points to.
        for (const Vec3 normal : {kUp, -kForward, kRight, -kRight}) {
            const Quat facing = LookRotation(-normal);
            // The indices go in before the corners of their face, while the vertex count is still
            // the number of its first corner. The second face starts at 4 and gets 4, 5, 6, 4, 6,
            // 7.
            for (const int corner : {0, 1, 2, 0, 2, 3})
                model.Indices.push_back(static_cast<std::uint16_t>(model.Vertices.size() + corner));
            for (const Vec3 corner : {Vec3(-1, -1, -1), Vec3(-1, 1, -1), Vec3(1, 1, -1), Vec3(1, -1, -1)})
                model.Vertices.push_back({facing * corner * 0.5f, normal, {255, 255, 255, 255}});
        }
        model.OpaqueIndexCount = static_cast<std::uint32_t>(model.Indices.size());
        return model;
    }();
    return block;
}

ModelRenderer& AddBlock(Node& parent, Vec3 position, Rgba tint = kWhite) {
    Node& node = Node::Create("Block", &parent);
    node.SetLocalPosition(position);
    ModelRenderer& renderer = node.Add<ModelRenderer>();
    renderer.Mesh = &Block();
    renderer.Tint = tint;
    return renderer;
}

TEST_F(Drawing, AWholeSceneShowsEveryKindOfThing) {
    Add(R"({"components": {"Lighting": {"sun": [0, 1, 0], "light": "#FFFFFF", "shade": "#8080C0"}}})");
    Node& block = AddBlock(Root, {0, 0.5f, -3}).GetNode();
    block.Add<Animator>().SetStateIndex(1);
    Add(R"({"position": [-2, 1.5, 0], "rotation": [0, 160, 0],
            "components": {"ModelRenderer": {"model": "hero/skin0_gun1"}, "Animator": {}, "BlobShadow": {}}})");
    Add(R"({"position": [2, 1, 0], "components": {"ParticleSystem":
            {"sprite": "fx/star", "color": "#FF0000", "burst": 1, "size": 1.5, "life": 5}}})");
    Add(R"({"position": [0, 0, -5], "rotation": [90, 0, 0],
            "components": {"TextMesh": {"text": "Drag to move", "color": "#FF00FF"}}})");
    Node& bullet = Add(R"({"position": [-3, 1, 2], "components":
                           {"TrailRenderer": {"life": 1, "width": 0.3, "fade": 1, "color": "#0000FF"}}})");
    AddUi(R"({"rect": {"pos": [0, 720], "size": [560, 300]}, "components": {"Text": {"size": 72,
              "outlineColor": "#000000", "text": "Rank：<color=#FFFF00>未上榜</color> goes ↑ and wraps"}}})");
    Draw();
    // The trail has its start at x = -3 from the first Draw. This step takes it to 0, and the
    // check looks halfway, at -1.5, while the trail is still within its life of 1 s.
    bullet.Translate(kRight * 3.f);
    Draw(10);
    Picture.SavePng("test-scene.png");

    EXPECT_TRUE(Near(AtWorld({0, 1, -3}), kBackground)) << "the pose has moved the block away";
    EXPECT_TRUE(Near(AtWorld({2, 1, -3}), kWhite)) << "its top is in the sun";
    EXPECT_TRUE(Near(AtWorld({2, 0.5f, -3.5f}), {0.47f, 0.47f, 0.7f})) << "its front is in the shade";
    EXPECT_FALSE(Near(AtWorld({-2, 2.3f, 0}), kBackground));
    EXPECT_LT(AtWorld({-2, 0, 0}).g, kBackground.g - 0.1f) << "the shadow is on the floor";
    EXPECT_TRUE(Near(AtWorld({2, 1, 0}), kRed));
    EXPECT_TRUE(Near(AtWorld({-1.5f, 1, 2}), kBlue));
    EXPECT_GT(Count({1, 0, 1}, {{0, 0}, {540, 200}}), 500);

    // The text box is centred on y = 840 and the text wraps once, so one line lies above that
    // height and one below.
    const Rect upperLine{{130, 840}, {410, 915}};
    const Rect lowerLine{{130, 765}, {410, 840}};
    EXPECT_GT(Count({1, 1, 0}, upperLine), 300);
    EXPECT_GT(Count({0, 0, 0}, upperLine), 300);
    EXPECT_GT(Count(kWhite, lowerLine), 300);
    EXPECT_FALSE(Near(At({-25, 480}), kBackground)) << "there is a bar beside the screen";
}

TEST_F(Drawing, CopiesOfAModelShareCallsButKeepTheirOwnPlaceAndColour) {
    std::vector<ModelRenderer*> blocks;
    for (int i = 0; i < 100; ++i) {
        const Vec3 place(i % 10 * 0.6f - 2.7f, 0, i / 10 * 0.6f - 3);
        blocks.push_back(&AddBlock(Root, place, i % 3 == 0 ? kRed : kBlue));
        // The negative scale mirrors one block, which reverses the winding of its triangles. Its
        // top must still show.
        blocks.back()->GetNode().SetLocalScale({i == 7 ? -0.4f : 0.4f, 0.4f, 0.4f});
    }
    blocks[50]->Flash = kGreen;
    blocks[60]->Tint.a = 0.5f;
    Draw();

    const auto top = [&](int i) { return AtWorld(blocks[i]->GetNode().Position() + kUp * 0.2f); };
    for (int i = 0; i < 100; ++i) {
        // A flash hides the tint completely, and a tint of half alpha lets half the background
        // through: block 60 becomes (0.7, 0.3, 0.2).
        const Rgba expected = i == 50 ? kGreen : i == 60 ? Mix(kBackground, kRed, 0.5f) : blocks[i]->Tint;
        EXPECT_TRUE(Near(top(i), expected)) << i;
    }
    EXPECT_LT(Stats.DrawCalls, 10);

    const int triangles = Stats.Triangles;
    AddBlock(Root, {30, 0, 0});
    Draw();
    EXPECT_EQ(Stats.Triangles, triangles) << "a block out of view is not drawn";
}

TEST_F(Drawing, EdgesAreSmoothUntilTheDeviceKeepsFallingBehind) {
    ModelRenderer& block = AddBlock(Root, kZero);
    // One colour for all faces keeps the edges between them out of the count, and the turn by 20
    // degrees below makes the outline cross the pixel rows at a slant.
    block.Flash = kRed;
    block.GetNode().SetRotation(Euler({0, 20, 0}));
    const auto blendedPixelsAfter = [this](std::initializer_list<int> framesRun) {
        for (int i = 0; i < 200; ++i) {
            for (const int frames : framesRun)
                Painter.KeepUp(frames);
        }
        Draw();
        const Rect middle{{170, 380}, {370, 580}};
        EXPECT_GT(Count(kRed, middle), 2000);
        // Of the 40,000 pixels in the middle, those neither red nor background are blended edges.
        // The pattern 1, 1, 5 averages more than 2 frames, yet smoothing stays, while a steady 2
        // ends it: lasting delay counts, not single hitches. The renderer keeps its state between
        // the calls, so their order matters.
        return 200 * 200 - Count(kRed, middle) - Count(kBackground, middle);
    };
    EXPECT_GT(blendedPixelsAfter({1, 1, 5}), 100);
    EXPECT_EQ(blendedPixelsAfter({2}), 0);
}

TEST_F(Drawing, TheUiIsBatchedWithoutChangingWhatCoversWhatAndIsClipped) {
    std::string rows;
    // The rows stand 90 apart and are 80 high, so they don't overlap. Row 10 lands at 0, right
    // under the red picture that follows. Were all labels drawn after all pictures, its text would
    // show through the red. The comma after each row joins it to the children added below.
    for (int i = 0; i < 20; ++i) {
        rows += fmt::format(R"({{"rect": {{"pos": [-300, {}], "size": [300, 80]}},
                                 "components": {{"Image": {{"color": "#0000FF"}}}}, "children": [{{"rect":
                                 {{"size": [300, 80]}}, "components": {{"Text": {{"text": "Row"}}}}}}]}},)",
                            i * 90 - 900);
    }
    AddUi(rows + R"(
        {"rect": {"pos": [-300, 0], "size": [300, 80]}, "components": {"Image": {"color": "#FF0000"}}},
        {"rect": {"pos": [300, 0], "size": [200, 200]}, "components": {"Mask": {}}, "children":
            [{"rect": {"size": [400, 400]}, "components": {"Image": {"color": "#FF0000"}}}]})");
    Draw();

    EXPECT_LT(Stats.DrawCalls, 10);
    EXPECT_GT(Count(kWhite, {{45, 505}, {195, 545}}), 50);
    EXPECT_EQ(Count(kRed, {{45, 460}, {195, 500}}), 150 * 40) << "a later picture covers an earlier label";
    // The red picture is 400 wide, its mask 200. The count over the whole right half equals that
    // of the mask alone, so nothing leaks out.
    EXPECT_EQ(Count(kRed, {{270, 0}, {540, 960}}), 100 * 100);
    EXPECT_EQ(Count(kRed, {{370, 430}, {470, 530}}), 100 * 100);
}

TEST_F(Drawing, ACamerasTextureShowsItsOwnLayerUprightAndIsDrawnOnlyWhileShown) {
    Node& ui = AddUi(R"({"name": "Preview", "rect": {"size": [400, 400]}, "components": {"RawImage": {}}})");
    Node& studio = Add(R"({"layer": 4, "components": {"Camera": {"layer": 4, "targetSize": 200}}})");
    ui.Require("Preview").Require<RawImage>().Source = studio.Get<Camera>();
    // The block is up and to the right of the camera's axis, so it belongs in the upper right
    // quarter of the preview. A texture shown upside down would put it in the lower one, and a
    // main view that drew this layer would add red elsewhere.
    AddBlock(studio, {0.7f, 0.7f, 5}).Flash = kRed;
    Draw();
    const int shown = Count(kRed, {{0, 0}, {540, 960}});
    EXPECT_GT(shown, 4000);
    EXPECT_EQ(Count(kRed, {{270, 480}, {370, 580}}), shown);
    EXPECT_TRUE(Near(At({220, 430}), kBackground)) << "the texture's background is clear";

    ui.Require("Preview").SetActive(false);
    Draw();
    EXPECT_EQ(Stats.DrawCalls, 2) << "only the bars and the main view";
}

} // namespace
} // namespace Kavren
