/*
 * Builds the scene for one picture: a canvas and a group of subjects under a common root, played
 * forward to the wanted time and then given a camera, a floor and a caption. Close-ups are fitted
 * to the models as they are after playing, through ModelBounds, which looks at all live renderers
 * and not at one stage. So only one stage may stand at a time, and the order of steps in Stage
 * matters.
 */
#include "sheet/stage.h"

#include "platform/core/time.h"
#include "platform/scene/animator.h"
#include "platform/scene/camera.h"
#include "platform/scene/model_renderer.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scene.h"
#include "platform/scene/visuals.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace Kavren::Sheet {
namespace {

constexpr float kGamePitch = 58;
constexpr float kFrontPitch = 12;
constexpr float kCameraHeight = 12;
constexpr float kGameFieldOfView = 39;
/// How far the game's camera is from what it looks at.
constexpr float kCameraRange = 14;

/// Unit tiles in two close tones, to judge sizes by.
Model MakeFloor() {
    // 40 by 40 tiles with 4 vertices each make 6400, well within the 16-bit indices. A reach of
    // 128 would need 262,144 and overflow them.
    constexpr int kReach = 20;
    Model floor{.Limbs = {Limb()}, .Extent = {Vec3(-kReach), Vec3(kReach)}};
    for (int z = -kReach; z < kReach; ++z) {
        for (int x = -kReach; x < kReach; ++x) {
            const std::uint8_t tone = (x + z) % 2 == 0 ? 255 : 240;
            // Two triangles that share corners 0 and 2. The indices go first, while the number of
            // vertices is still that of the tile's first corner: 0, then 4, then 8.
            for (const int corner : {0, 1, 2, 0, 2, 3})
                floor.Indices.push_back(static_cast<std::uint16_t>(floor.Vertices.size() + corner));
            for (const Vec3 corner : {kZero, kForward, kForward + kRight, kRight})
                floor.Vertices.push_back({Vec3(x, 0, z) + corner, kUp, {tone, tone, tone, 255}});
        }
    }
    floor.OpaqueIndexCount = static_cast<std::uint32_t>(floor.Indices.size());
    return floor;
}

/// Around the models that show; nothing for a subject that is all particles.
std::optional<Bounds> ModelBounds() {
    std::optional<Bounds> all;
    for (const ModelRenderer* renderer : ModelRenderer::Live()) {
        const Bounds& extent = renderer->Mesh->Extent;
        for (int corner = 0; corner < 8; ++corner) {
            // Each bit of the corner picks the low or high end of one axis: 5 is binary 101, so x
            // and z are at their maximum and y at its minimum. All eight are needed because a
            // turned box can have any of them outermost.
            const Vec3 side(corner & 1, (corner >> 1) & 1, corner >> 2);
            const Vec3 point = renderer->GetNode().TransformPoint(glm::mix(extent.Min, extent.Max, side));
            all = all ? Bounds{glm::min(all->Min, point), glm::max(all->Max, point)} : Bounds{point, point};
        }
    }
    return all;
}

void AimCloseUp(Camera& camera, Vec3 origin, const Setup& setup) {
    Vec3 target = origin + kUp * 0.5f;
    float span = setup.Span > 0 ? setup.Span : 5;
    // A given span switches the fitting off altogether, so the camera then looks half a unit above
    // the origin and not at the models' centre.
    if (const std::optional<Bounds> bounds = ModelBounds(); bounds && setup.Span <= 0) {
        target = bounds->Center();
        span = distance(bounds->Min, bounds->Max) * 0.9f;
    }
    // Big subjects push the camera back to keep the perspective mild: a span of 5 stays at 14, a
    // span of 12 needs 18.
    const float range = std::max(kCameraRange, span * 1.5f);
    Node& node = camera.GetNode();
    node.SetRotation(Euler({setup.From == Angle::Game ? kGamePitch : kFrontPitch, 0, 0}));
    node.SetPosition(target - node.Forward() * range);
    // The angle that makes the span fill the width at that range. A span of 5 at 14 gives 2 *
    // atan(2.5 / 14), about 20 degrees.
    camera.HorizontalFieldOfView = 2 * std::atan(span * 0.5f / range) / kDegreesToRadians;
}

void AddCamera(Node& stage, Vec3 origin, const Setup& setup) {
    Camera& camera = Node::Create("Camera", &stage).Add<Camera>();
    camera.Background = {0.62f, 0.8f, 0.95f};
    if (setup.From == Angle::Game || setup.From == Angle::Front) {
        AimCloseUp(camera, origin, setup);
        return;
    }
    camera.HorizontalFieldOfView = kGameFieldOfView;
    camera.GetNode().SetRotation(Euler({kGamePitch, 0, 0}));
    camera.GetNode().SetPosition({0, kCameraHeight, setup.CameraZ});
}

/// A subject that brings its own ground gets no floor, which would hide what lies below y = 0.
void AddFloor(Node& stage, Rgba color) {
    // Static, because the renderers keep a pointer to it; it is built once and outlives the
    // stages.
    static const Model floor = MakeFloor();
    if (const std::optional<Bounds> bounds = ModelBounds(); bounds && bounds->Max.x - bounds->Min.x > 9)
        return;
    Node& node = Node::Create("Floor", &stage);
    // A little below zero, so that it does not flicker against surfaces that lie at y = 0.
    node.SetPosition(kUp * -0.005f);
    ModelRenderer& renderer = node.Add<ModelRenderer>();
    renderer.Mesh = &floor;
    renderer.Tint = color;
}

void AddCaption(Node& canvas, const std::string& caption) {
    // One pixel in the canvas's reference units. Multiplying by it keeps the caption the same size
    // in pixels whatever the size of the picture.
    const float pixel = 1 / Screen::PixelsPerReference();
    Node& node = Node::Create("Caption", &canvas);
    RectTransform& rect = node.Add<RectTransform>();
    rect.AnchorMin = {0, 0};
    rect.AnchorMax = {1, 0};
    // The anchors span the full width, so -8 makes the caption 8 pixels narrower than the picture,
    // while 22 is its height.
    rect.SizeDelta = Vec2(-8, 22) * pixel;
    rect.SetAnchoredPosition({0, 13 * pixel});
    Text& text = node.Add<Text>();
    text.FontSize = static_cast<int>(15 * pixel);
    text.SetText(caption);
}

void Play(Node& subjects, float seconds, float speed) {
    // At least one frame is played, even for 0 seconds, so that the components have been updated
    // before the picture is taken.
    for (auto frames = std::max<std::int64_t>(1, RoundHalfEven(seconds / Time::kFrameSeconds)); frames > 0;
         --frames) {
        Time::BeginFrame();
        // Moved a little in each frame and not in one jump, since a trail needs the path in
        // between.
        subjects.Translate(subjects.Forward() * speed * Time::kFrameSeconds);
        Scene::Update();
        Tween::UpdateAll();
        UpdateVisuals();
        Scene::LateUpdate();
    }
}

} // namespace

Node& Stage(const Shot& shot, const Setup& setup) {
    Node& stage = Node::Create("Stage");
    Node& canvas = Node::Create("Canvas", &stage);
    canvas.Add<RectTransform>();
    canvas.Add<RootCanvas>();
    Node& subjects = Node::Create("Subjects", &stage);
    subjects.SetPosition(kUp * setup.Height);
    // Without a given turn, close-ups are turned by 200 degrees, 20 past facing the camera, and
    // the arena's subjects by 0.
    subjects.SetRotation(Euler({0, setup.Turn.value_or(setup.From == Angle::Arena ? 0 : 200), 0}));
    Ui::UpdateLayout();

    for (const Subject& subject : shot.Subjects) {
        Node& node = subject.Instantiate(setup.From == Angle::Ui ? canvas : subjects);
        if (setup.ShowHidden)
            node.ForEach([](Node& part) { part.SetActive(true); });
        // Set before playing, so that the shot's seconds are spent in the wanted state.
        for (Animator* animator : node.GetAllInChildren<Animator>())
            animator->SetStateIndex(shot.State);
    }
    Play(subjects, shot.Seconds, setup.Speed);

    // Comes after Play, to aim at where the subjects have got to, and before AddFloor, whose 40
    // units would otherwise count in ModelBounds and make the close-up far too wide.
    AddCamera(stage, subjects.Position(), setup);
    AddFloor(stage, setup.Floor);
    AddCaption(canvas, shot.Caption);
    // Laid out again, since the subjects and the caption were added after the first layout.
    Ui::UpdateLayout();
    return stage;
}

} // namespace Kavren::Sheet
