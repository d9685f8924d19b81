/*
 * Checks model baking from YAML source to the bytes that Model::Parse reads back. The tests write
 * sources, bake them through the fixture and inspect the parsed model: its triangles, colours,
 * extent and clips. Expected numbers come from geometry worked out by hand, so they do not depend
 * on how the shapes are cut into triangles, beyond a tolerance. The last two tests feed in bad
 * sources and damaged bytes, which must be refused with an error.
 */
#include "bake/bake_fixture.h"
#include "bake/models/models.h"
#include "platform/core/errors.h"
#include "platform/scene/model.h"

namespace Kavren::Bake {
namespace {

using testing::HasSubstr;
using Color = std::array<std::uint8_t, 4>;

// The tolerance is an absolute distance, wide enough for expected values written with three
// decimals.
MATCHER_P(IsNear, expected, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return distance(arg, expected) < 0.002f;
}

class ModelsTest : public BakeFixture {
protected:
    Model Read(const std::string& name) { return Model::Parse(Baked("Models/" + name + ".model"), name); }

    // Overwrites the same source on each call, so a test can bake one model after another; the
    // bake must be free of errors before the result is read.
    Model Make(const std::string& source) {
        Write("models/m.yaml", source);
        EXPECT_EQ(Errors(BakeModels), "");
        return Read("m");
    }
};

/// Where a point of a limb is, `seconds` into a state.
Vec3 Posed(const Model& model, int state, float seconds, std::size_t limb, Vec3 point) {
    // The fourth component of 1 makes the limb's translation apply to the point.
    return model.Matrices(SampleClip(model.ClipForState(state), seconds))[limb] * Vec4(point, 1);
}

// A missing face, or one wound the wrong way, changes the volume that the triangles enclose.
TEST_F(ModelsTest, SolidsAreClosedAndFaceOutwardsAlsoInAMirror) {
    // Volumes of one copy. A size gives full widths, not radii: the sphere is an ellipsoid of pi /
    // 6 * 2 * 1 * 2 = 2.094. The bevel takes from the cube of 8 a prism of 0.5 * 0.5 / 2 = 0.125
    // along the middle unit of each of 12 edges, and 5/6 of a 0.125 cube at each of 8 corners. The
    // prism's outline is an L of area 3, which at a depth of 0.5 makes 1.5.
    const std::pair<std::string, float> cases[] = {
        {"box: [1, 2, 3]", 6},
        {"box: 2, bevel: 0.5", 8 - 12 * 0.125f - 8 * 0.125f * 5 / 6},
        {"box: 1, taper: 0.5", 1.75f / 3},
        {"sphere: [2, 1, 2]", 2.094f},
        {"cylinder: [2, 3]", 9.425f},
        {"cone: 2, from: [1, 0, 0], to: [1, 0, -3]", 3.142f},
        {"capsule: [1, 2]", 1.309f},
        {"torus: [3, 1]", 4.081f},
        {"lathe: [[0, 0], [1, 1], [0, 2]], faceted: true", 2.094f},
        {"prism: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 0.5", 1.5f},
    };
    for (const auto& [shape, expected] : cases) {
        SCOPED_TRACE(shape);
        // Placed away from the origin on purpose: the sum below is independent of the position
        // only if the surface is closed.
        const Model model =
            Make("shapes: [{" + shape + ", detail: 48, at: [3, 1, 2], mirror: x, color: '#FFFFFF'}]");
        float volume = 0;
        for (std::size_t i = 0; i < model.Indices.size(); i += 3) {
            const ModelVertex& a = model.Vertices[model.Indices[i]];
            const Vec3 face = cross(model.Vertices[model.Indices[i + 1]].Position - a.Position,
                                    model.Vertices[model.Indices[i + 2]].Position - a.Position);
            // Signed volume of the tetrahedron between the origin and the triangle. Triangles that
            // face away from the origin add and those that face it subtract, which leaves the
            // enclosed volume.
            volume += dot(a.Position, face) / 6;
            ASSERT_GT(dot(a.Normal, face), 0);
        }
        // Twice the volume, for the shape and its mirror image. Mirroring reverses the winding, so
        // an image that was not wound back would cancel the original. The 3% allows for flat
        // facets in place of curves.
        EXPECT_NEAR(volume, 2 * expected, expected * 0.03f);
    }
}

TEST_F(ModelsTest, AGridIsAChequerboardAndItsTranslucentTilesComeLast) {
    // Tiles of size 1 have their centres at x 0 and 1 and at z 0 and 3, hence the extent from -0.5
    // to 1.5 and to 3.5. Two of the four tiles are opaque, with six indices each, which makes 12;
    // the alpha of 80 in hexadecimal is 128.
    const Model model =
        Make("shapes: [{quad: 1, color: ['#FF000080', '#0000FF'], grid: {count: [2, 2], step: [1, 3]}}]");
    EXPECT_THAT(model.Extent.Min, IsNear(Vec3(-0.5f, 0, -0.5f)));
    EXPECT_THAT(model.Extent.Max, IsNear(Vec3(1.5f, 0, 3.5f)));
    ASSERT_EQ(model.OpaqueIndexCount, 12u);
    for (std::size_t i = 0; i < model.Indices.size(); ++i)
        EXPECT_EQ(model.Vertices[model.Indices[i]].Color[3], i < 12 ? 255 : 128);
    // The first and the last tile lie on a diagonal, so they match on a chequerboard but would
    // differ in stripes. Only the indices are sorted by opacity; the vertices keep the order of
    // the grid.
    EXPECT_EQ(model.Vertices.front().Color, model.Vertices.back().Color);
}

TEST_F(ModelsTest, VariantsChoosePiecesAndRecolourThemThroughTheirShades) {
    Write("models/pieces/small.yaml",
          "palette: {main: '#FFFFFF', shade: main*0.5}\nshapes: [{box: 1, color: shade}]");
    Write("models/pieces/big.yaml", "shapes: [{use: pieces/small, scale: 2, palette: {main: '#00C800'}}]");
    // The two entries of variants are independent choices, and a model is baked for each
    // combination, named after both, such as red_b.
    Write("models/toy.yaml", R"(
variants:
  - {plain: {}, red: {palette: {main: '#C80000'}}}
  - {a: {pieces: {part: pieces/small}}, b: {pieces: {part: pieces/big}}}
shapes: [{use: part}])");
    ASSERT_EQ(Errors(BakeModels), "");

    // The shade is derived after main is replaced: half of 255 rounds to 128, and half of C8,
    // which is 200, is 100. In red_b the green that the big piece hands to the small one wins over
    // the variant's red.
    EXPECT_EQ(Read("toy/plain_a").Vertices[0].Color, (Color{128, 128, 128, 255}));
    EXPECT_EQ(Read("toy/red_a").Vertices[0].Color, (Color{100, 0, 0, 255}));
    EXPECT_EQ(Read("toy/red_b").Vertices[0].Color, (Color{0, 100, 0, 255}));
    EXPECT_THAT(Read("toy/plain_b").Extent.Max, IsNear(kOne));
    EXPECT_FALSE(IsBaked("Models/pieces/small.model"));
}

TEST_F(ModelsTest, ASharedClipIsRetimedToItsStrikeMirroredAndLayered) {
    // The shared clip also moves a tail, which the model below lacks; that is no error here,
    // whereas a clip that moves none of the model's limbs is refused.
    Write("clips/c.yaml", R"(
clap:
  length: 1
  strike: 0.5
  limbs:
    body: {move: [[0, 0, 0], [0, 2, 0], [0, 1, 0]]}
    arm: {turn: [[0, 0, 0], [0, -90, 0], [0, 0, 0]]}
    tail: {scale: [2]}
pulse: {length: 2, loop: true, limbs: {body: {move: [[9, 9, 9]], scale: [1, 1, 3, 1, 1]}}})");
    const Model model = Make(R"(
limbs:
  body: {shapes: [{box: 1, color: '#FFFFFF'}]}
  arm: {parent: body, pivot: [1, 0, 0], mirror: x}
states: {-1: {clip: clap, length: 2, strike: 0.2}}
always: [pulse])");

    // The state's strike at 0.2 maps to the clip's strike at 0.5, the middle key: the body is 2 up
    // and the arm is turned by -90 degrees. The point lies 1 beyond the pivot at x = 1, so it
    // swings to z = 1 and ends at (1, 2, 1). Limb 2 is the arm and limb 3 its mirror image.
    EXPECT_THAT(Posed(model, -1, 0.2f, 2, {2, 0, 0}), IsNear(Vec3(1, 2, 1)));
    EXPECT_THAT(Posed(model, -1, 0.2f, 3, {-2, 0, 0}), IsNear(Vec3(-1, 2, 1)));
    // Past its end the clip holds its last pose, while the layer below it goes on.
    EXPECT_THAT(Posed(model, -1, 5, 2, {2, 0, 0}), IsNear(Vec3(6, 1, 0)));
    EXPECT_EQ(model.ClipForState(0), nullptr);

    // An empty pose stands for rest, so half of the strike is a turn of -45 degrees and a move of
    // 1 up. The arm must turn along the arc: 1 + 0.707 = 1.707.
    const Pose halfway = BlendPoses({}, SampleClip(model.ClipForState(-1), 0.2f), 0.5f);
    EXPECT_THAT(Vec3(model.Matrices(halfway)[2] * Vec4(2, 0, 0, 1)), IsNear(Vec3(1.707f, 1, 0.707f)));
}

TEST_F(ModelsTest, BadSourcesAreRefusedAtTheirLine) {
    const std::string box = "shapes: [{box: 1, color: '#FFFFFF'}]\n";
    // Some cases pin down an order: a limb's parent must be listed before it, and a size of zero
    // is reported ahead of the unknown colour beside it.
    const std::pair<std::string, std::string> cases[] = {
        {"\nshapes: [{ball: 1}]", "'ball' is none"},
        {"\nshapes: [{box: 1, colour: red}]", "unknown key 'colour'"},
        {"\nshapes: [{box: 1, color: red}]", "unknown colour 'red'"},
        {"\nshapes: [{box: [1, 0, 1], color: red}]", "above zero"},
        {"\nshapes: [{use: m}]", "uses itself"},
        {"\nshapes: [{use: gone}]", "no model 'gone'"},
        {"\nshapes: [{box: 1, color: '#FFFFFF', grid: {count: [60, 60], step: [1, 1]}}]", "65,535"},
        {box + "limbs: {arm: {parent: body}, body: {}}", "no limb 'body'"},
        {box + "states: {0: dance}", "no clip 'dance'"},
        {box + "clips: {c: {length: 1, limbs: {hed: {scale: [2]}}}}\nstates: {0: c}", "moves no limb"},
        {box + "clips: {c: {length: 1, limbs: {root: {scale: {0.5: 1, 0.2: 2}}}}}\nstates: {0: c}",
         "must rise"},
        {box + "states: {0: {clip: c, strike: 2}}\nclips: {c: {length: 1, strike: 0.5}}", "inside the clip"},
    };
    for (const auto& [source, reason] : cases) {
        Write("models/m.yaml", source);
        EXPECT_THAT(Errors(BakeModels), testing::AllOf(HasSubstr("models/m.yaml:2: "), HasSubstr(reason)));
    }
}

TEST_F(ModelsTest, ADamagedFileIsAnAssetError) {
    // Has a clip as well as triangles, so the cuts below fall within both kinds of data.
    Model model = Make("shapes: [{quad: 1, color: '#FFFFFF'}]\nstates: {0: c}\n"
                       "clips: {c: {length: 1, limbs: {root: {scale: [1, 2]}}}}");
    const std::string bytes = model.Serialize();
    for (std::size_t length = 0; length < bytes.size(); ++length)
        EXPECT_THROW(Model::Parse(bytes.substr(0, length), "m"), AssetError) << length;
    // The quad has four vertices, so 4 is the first index out of range. The bytes are complete
    // here, and only a check of the indices can refuse them.
    model.Indices[0] = 4;
    EXPECT_THROW(Model::Parse(model.Serialize(), "m"), AssetError);
}

} // namespace
} // namespace Kavren::Bake
