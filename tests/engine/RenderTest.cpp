#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/Engine.h"
#include "engine/host/Window.h"
#include "engine/render/Batch.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/Paragraph.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderer.h"
#include "engine/render/Typeface.h"
#include "engine/ui/Image.h"
#include "support/Harness.h"

namespace {

using namespace engine;
using namespace test;

constexpr uint32_t kBlack = 0x000000, kWhite = 0xffffff, kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff;

/// Light that leaves a surface its own colour where the sun meets it squarely, and black where it does not.
constexpr std::string_view kPlainLight = R"(<Lighting sun="0 0 1" sunColor="#ffffff" ambientSky="#000000"
    ambientGround="#000000" skyTop="#0000ff" skyHorizon="#0000ff"/>)";

template <class T>
std::string BytesOf(std::initializer_list<T> values) {
    std::string bytes(values.size() * sizeof(T), 0);
    std::memcpy(bytes.data(), values.begin(), bytes.size());
    return bytes;
}

/// A white card that faces -z and, once mirrored into the game, reaches from the origin to (1, 1).
std::string CardModel() {
    const std::string data = BytesOf<float>({0, 0, 0, -1, 0, 0, -1, 1, 0, 0, 1, 0}) +
                             BytesOf<float>({0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1}) +
                             BytesOf<uint16_t>({0, 1, 2, 0, 2, 3});
    std::string json = R"({"asset": {"version": "2.0"}, "buffers": [{"byteLength": 108}],
        "bufferViews": [{"buffer": 0, "byteLength": 96}, {"buffer": 0, "byteOffset": 96, "byteLength": 12}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 4, "type": "VEC3"},
                      {"bufferView": 0, "byteOffset": 48, "componentType": 5126, "count": 4, "type": "VEC3"},
                      {"bufferView": 1, "componentType": 5123, "count": 6, "type": "SCALAR"}],
        "meshes": [{"name": "card", "primitives": [{"attributes": {"POSITION": 0, "NORMAL": 1}, "indices": 2}]}]})";
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const auto word = [](size_t number) { return BytesOf({static_cast<uint32_t>(number)}); };
    const std::string chunks =
        fmt::format("{}JSON{}{}BIN{}{}", word(json.size()), json, word(data.size()), '\0', data);
    return fmt::format("glTF{}{}{}", word(2), word(12 + chunks.size()), chunks);
}

/// A square as the card is, facing -z, or turned away from -z, in a colour of its own.
struct Square {
    /// Where its bottom left corner lies in the game.
    Vec3 at;
    float size = 1;
    Vec4 color{1};
    bool isTurnedAway = false;
};

std::string SquaresModel(const std::vector<Square>& squares) {
    std::vector<float> positions, colors;
    std::vector<uint32_t> indices;
    for (const Square& square : squares) {
        const auto base = static_cast<uint32_t>(positions.size() / 3);
        for (const auto& [x, y] : {std::pair(0, 0), {-1, 0}, {-1, 1}, {0, 1}}) {
            positions.insert(positions.end(),
                             {-square.at.x + x * square.size, square.at.y + y * square.size, square.at.z});
            colors.insert(colors.end(), {square.color.x, square.color.y, square.color.z, square.color.w});
        }
        if (square.isTurnedAway) {
            indices.insert(indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
        } else {
            indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    }
    const auto bytes = [](const auto& values) {
        return std::string(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(values[0]));
    };
    const std::string data = bytes(positions) + bytes(colors) + bytes(indices);
    const size_t vertices = positions.size() / 3;
    std::string json = fmt::format(R"({{"asset": {{"version": "2.0"}}, "buffers": [{{"byteLength": {}}}],
        "bufferViews": [{{"buffer": 0, "byteLength": {}}}, {{"buffer": 0, "byteOffset": {}, "byteLength": {}}},
                        {{"buffer": 0, "byteOffset": {}, "byteLength": {}}}],
        "accessors": [{{"bufferView": 0, "componentType": 5126, "count": {}, "type": "VEC3"}},
                      {{"bufferView": 1, "componentType": 5126, "count": {}, "type": "VEC4"}},
                      {{"bufferView": 2, "componentType": 5125, "count": {}, "type": "SCALAR"}}],
        "meshes": [{{"name": "squares", "primitives": [{{"attributes": {{"POSITION": 0, "COLOR_0": 1}}, "indices": 2}}]}}]}})",
                                   data.size(), positions.size() * 4, positions.size() * 4, colors.size() * 4,
                                   (positions.size() + colors.size()) * 4, indices.size() * 4, vertices,
                                   vertices, indices.size());
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const auto word = [](size_t number) { return BytesOf({static_cast<uint32_t>(number)}); };
    const std::string chunks =
        fmt::format("{}JSON{}{}BIN{}{}", word(json.size()), json, word(data.size()), '\0', data);
    return fmt::format("glTF{}{}{}", word(2), word(12 + chunks.size()), chunks);
}

/// 2,000 squares side by side along x from the origin.
std::vector<Square> Strip() {
    std::vector<Square> strip;
    for (int i = 0; i < 2000; ++i) strip.push_back({.at = {static_cast<float>(i), 0, 0}});
    return strip;
}

/// Squares in front of the eye, one behind another, listed from the farthest, in red and the last in green;
/// and as many out of sight.
std::vector<Square> Stack() {
    std::vector<Square> stack;
    for (int i = 0; i < 200; ++i) stack.push_back({.at = {-50, 0, 2.84f}});
    for (int i = 0; i < 200; ++i) {
        stack.push_back({.at = {-0.5f, -0.5f, 3.04f - 0.001f * i}, .color = {i < 199, i == 199, 0, 1}});
    }
    return stack;
}

void WriteFixtures() {
    WriteResource("card.glb", CardModel());
    WriteResource("strip.glb", SquaresModel(Strip()));
    WriteResource("stack.glb", SquaresModel(Stack()));
    WriteResource("unlit.xml", R"(<material unlit="true"/>)");
    // Red, with a green square in its top left corner.
    WriteResource("flag.svg", R"(<svg width="40" height="40"><rect width="40" height="40" fill="#f00"/>
        <rect width="10" height="10" fill="#0f0"/></svg>)");
}

/// The screen is half the design size, so a pixel is two units.
class RenderTest : public testing::Test {
protected:
    RenderTest() { WriteFixtures(); }
    ~RenderTest() override { EXPECT_TRUE(log.errors.empty()); }

    Ref<Object> Ui(std::string_view content) { return Spawn(fmt::format("<canvas>{}</canvas>", content)); }
    /// Seen from the origin. At a distance of 2.84, a metre is 100 pixels.
    Ref<Object> World(std::string_view content, std::string_view light = kPlainLight) {
        return Spawn(fmt::format(R"(<object>{}<camera name="eye" fov="90"/>{}</object>)", light, content));
    }

    void Shoot() {
        RunFrames();
        renderer.Draw();
        picture = renderer.Capture();
    }

    /// Draws `batch` alone, on a black screen, and captures it.
    Renderer::Stats ShootAlone(Batch& batch) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, static_cast<int>(Screen::Size().x), static_cast<int>(Screen::Size().y));
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        Renderer::Stats stats;
        batch.Submit(glm::ortho(0.0f, Screen::Size().x, 0.0f, Screen::Size().y), stats);
        picture = renderer.Capture();
        return stats;
    }

    /// The pixel so far to the right of the screen's middle, and above it.
    uint32_t At(int x, int y) const {
        const uint8_t* pixel =
            &picture.rgba[4 * ((picture.height / 2 - 1 - y) * picture.width + picture.width / 2 + x)];
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }

    /// Around all pixels of that colour, measured from the screen's middle.
    Rect Extent(uint32_t color) const {
        Rect extent{Vec2(1e6f), Vec2(-1e6f)};
        for (int y = -picture.height / 2; y < picture.height / 2; ++y) {
            for (int x = -picture.width / 2; x < picture.width / 2; ++x) {
                if (At(x, y) != color) continue;
                extent = {glm::min(extent.min, Vec2(x, y)), glm::max(extent.max, Vec2(x, y) + 1.0f)};
            }
        }
        return extent;
    }

    void ExpectExtent(uint32_t color, Rect expected, float tolerance = 0) const {
        const Rect extent = Extent(color);
        const Vec2 error = glm::max(glm::abs(extent.min - expected.min), glm::abs(extent.max - expected.max));
        EXPECT_LE(std::max(error.x, error.y), tolerance)
            << fmt::format("#{:06x} reaches from {}, {} to {}, {}", color, extent.min.x, extent.min.y,
                           extent.max.x, extent.max.y);
    }

    LogCapture log;
    Window window{"test", {320, 568}, false};
    Renderer renderer;
    Picture picture;
};

TEST_F(RenderTest, SpritesAreUprightAndSharpAtAnySizeAndTurn) {
    const Ref<Object> flag = Ui(R"(<image sprite="flag" size="400 240" pos="0.6 0.6"/>)")->Child(0);
    Shoot();
    ExpectExtent(kGreen, {{-100, 30}, {-50, 60}});
    EXPECT_EQ(At(-50, 45), kRed);

    flag->SetLocalEuler({0, 180, 0});
    Shoot();
    ExpectExtent(kGreen, {{50, 30}, {100, 60}});

    // As large as a backdrop, which is made in bands.
    flag->SetSize({640, 1136});
    RunSeconds(1);
    Shoot();
    ExpectExtent(kGreen, {{80, 142}, {160, 284}});
    for (int y = -284; y < 284; ++y) ASSERT_EQ(At(0, y), kRed) << y;
}

TEST_F(RenderTest, NineSlicesKeepTheirCorners) {
    Ui(R"(<image sprite="flag" size="400 200" slice="10" sliceScale="2"/>)");
    Shoot();
    ExpectExtent(kGreen, {{-100, 40}, {-90, 50}});
    ExpectExtent(kRed, {{-100, -50}, {100, 50}});
}

TEST_F(RenderTest, FillsRunFromTheLeftAndClockwise) {
    Ui(R"(<image size="200" pos="0 400" fill="0.25" color="#ff0000"/>
          <image size="200" fill="0.375" fillMode="radial"/>)");
    Shoot();
    ExpectExtent(kRed, {{-50, 150}, {-25, 250}});
    EXPECT_EQ(At(10, 40), kWhite);
    EXPECT_EQ(At(40, -30), kWhite);
    EXPECT_EQ(At(30, -40), kBlack);
    EXPECT_EQ(At(-10, 40), kBlack);
}

TEST_F(RenderTest, ClipsNestAndEndWithTheirChildren) {
    Ui(R"(<box size="200"><Clip/>
            <box size="200" pos="100 0"><Clip/><image size="900" color="#ff0000"/></box>
            <image size="900 20" color="#00ff00"/>
          </box>
          <image size="400 20" pos="0 300" color="#0000ff"/>)");
    Shoot();
    ExpectExtent(kRed, {{0, -50}, {50, 50}});
    ExpectExtent(kGreen, {{-50, -5}, {50, 5}});
    ExpectExtent(kBlue, {{-100, 145}, {100, 155}});
}

TEST_F(RenderTest, LiftedObjectsAreDrawnOverTheirCanvasHigherLastAndUnclipped) {
    Ui(R"(<box size="200"><Clip/><image size="400" color="#ff0000"><Lift order="1"/>
            <image size="100" color="#0000ff"><Lift order="2"/></image></image></box>
          <image size="200" pos="0 300" color="#0000ff"><Lift order="3"/></image>
          <image size="300" color="#00ff00"/>)");
    Shoot();
    EXPECT_EQ(Extent(kGreen).min.x, 1e6f);
    ExpectExtent(kRed, {{-100, -100}, {100, 100}});
    EXPECT_EQ(At(0, 0), kBlue);
    EXPECT_EQ(At(0, 150), kBlue);
}

TEST_F(RenderTest, AlphaBlendsAndLightAddsInOneBatch) {
    Ui(R"(<image size="fill" color="#0000ff"/>
          <image size="100" color="#ff000033"/>
          <image size="100" pos="0 200" color="#ff0000" additive="true"/>)");
    Shoot();
    EXPECT_EQ(At(0, 0), 0x3300ccu);
    EXPECT_EQ(At(0, 100), 0xff00ffu);
    EXPECT_EQ(renderer.GetStats().drawCalls, 1);
}

// What an opaque picture covers is not drawn, and the screen looks the same.
TEST_F(RenderTest, AnOpaqueImageHidesWhatLiesBeneathIt) {
    const Ref<Object> canvas = Ui(R"(<image name="under" size="fill" color="#0000ff"/>
          <image name="over" size="560" color="#ff0000"/>
          <image name="onTop" size="100" pos="0 300" color="#00ff0080"/>)");
    const auto fill = [&](std::string_view over) {
        canvas->Find("over")->Get<Image>()->color = Color::Bytes(255, 0, 0, over == "opaque" ? 255 : 254);
        Shoot();
        Shoot();
        return renderer.GetStats().triangles;
    };
    const int seeThrough = fill("see-through");
    EXPECT_EQ(At(0, 0), 0xfe0001u);
    // Beneath the opaque square the backdrop is cut into four pieces around it.
    EXPECT_EQ(fill("opaque"), seeThrough + 6);
    EXPECT_EQ(At(0, 0), kRed);
    EXPECT_EQ(At(139, 139), kRed);
    EXPECT_EQ(At(140, 140), kBlue);
    EXPECT_EQ(At(-141, 0), kBlue);
    EXPECT_EQ(At(0, 150), 0x00807fu) << "the half-clear green lies on the backdrop";

    canvas->Find("over")->SetLocalScale({6, 6, 1});
    EXPECT_EQ(fill("opaque"), 2 * 2) << "only the square and the green are drawn";
    EXPECT_EQ(At(0, 150), 0x7f8000u);
}

// A batch whose quadrilaterals were taken away, as a 3D view's sparks are every frame, keeps nothing of them:
// what it cuts round an opaque one later is what was added since.
TEST_F(RenderTest, ABatchTakenFromStartsAfresh) {
    const gl::Texture white = gl::MakeTiledTexture(Bitmap(Pixels(1), Texel(255)));
    const auto square = [](Vec2 middle, float side, Texel color) {
        const Corners points = CornersOf({middle - side / 2, middle + side / 2});
        std::array<Batch::Vertex, 4> corners;
        for (size_t i = 0; i < corners.size(); ++i) corners[i] = {Vec3(points[i], 0), Vec2(0.5f), color};
        return corners;
    };
    const Vec2 middle = Screen::Size() / 2.0f;
    Batch batch;
    batch.Add(white, square(middle + Vec2(100, 0), 20, Texel(255, 255, 255, 255)));
    EXPECT_EQ(batch.Take().vertices.size(), 6u);

    batch.Add(white, square(middle, 160, Texel(0, 0, 255, 255)));
    batch.Add(white, square(middle, 40, Texel(255, 0, 0, 255)), true);
    ShootAlone(batch);
    EXPECT_EQ(At(0, 0), kRed);
    EXPECT_EQ(At(30, 0), kBlue);
    EXPECT_EQ(At(100, 0), kBlack);
}

// Round an opaque picture, a large one beneath it looks just as it does drawn whole, however the two lie on
// the pixels and however the picture is stretched.
TEST_F(RenderTest, APictureCutRoundAnOpaqueOneLooksAsItDoesWhole) {
    Bitmap noise(Pixels(64));
    for (int y = 0; y < noise.size.y; ++y) {
        for (int x = 0; x < noise.size.x; ++x)
            noise.At(x, y) = Texel(x * 4, y * 4, (x * 37 + y * 101) % 256, 255);
    }
    const gl::Texture texture = gl::MakeTexture(noise.size);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, noise.size.x, noise.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    noise.cells.data());
    const gl::Texture white = gl::MakeTiledTexture(Bitmap(Pixels(1), Texel(255)));
    const auto quad = [](Rect area, Rect uv, Texel color) {
        const Corners points = CornersOf(area), uvs = CornersOf(uv);
        std::array<Batch::Vertex, 4> corners;
        for (size_t i = 0; i < corners.size(); ++i) corners[i] = {Vec3(points[i], 0), uvs[i], color};
        return corners;
    };
    const auto draw = [&](bool hidesCovered, Rect under, Rect over) {
        Batch::hidesCovered = hidesCovered;
        Batch batch;
        batch.Add(texture, quad(under, {{0.013f, 0.021f}, {0.93f, 0.87f}}, Texel(255)));
        batch.Add(white, quad(over, {Vec2(0.5f), Vec2(0.5f)}, Texel(0, 0, 0, 255)), true);
        const Renderer::Stats stats = ShootAlone(batch);
        Batch::hidesCovered = true;
        return std::pair(picture, stats.triangles);
    };
    // Each with its own way of lying across the pixels.
    for (const Vec3& shift : {Vec3(0.4f, 0.548f, 0), Vec3(0.5f, 0.137f, 0.75f), Vec3(0.5f, 0.822f, 0.75f)}) {
        const Rect under{{10.3f + shift.x, 20.7f + shift.y}, {310.6f - shift.z, 540.2f + shift.x}};
        const Rect over{{20.4f + shift.y, 90.5f + shift.z}, {300.5f + shift.x, 420.45f + shift.y}};
        const auto [whole, allTriangles] = draw(false, under, over);
        const auto [cut, cutTriangles] = draw(true, under, over);
        EXPECT_GT(cutTriangles, allTriangles) << "the picture was not cut";
        int differ = 0;
        for (size_t i = 0; i < whole.rgba.size(); ++i) differ += whole.rgba[i] != cut.rgba[i];
        EXPECT_EQ(differ, 0) << fmt::format("bytes differ under {}, {} to {}, {}", over.min.x, over.min.y,
                                            over.max.x, over.max.y);
    }
}

TEST_F(RenderTest, CapitalsAreCentredOutlinedAndKeptInTheirBox) {
    const Ref<Text> text = Ui(R"(<text text="HHH" size="600 200" fontSize="120" outline="8" shadow="10"
                                       outlineColor="#ff0000"/>)")
                               ->Child(0)
                               ->Get<Text>();
    for (const Font font : {Font::display, Font::bold}) {
        text->font = font;
        Shoot();
        const Rect letters = Extent(kWhite);
        EXPECT_NEAR(letters.Center().x, 0, 1.5f);
        EXPECT_NEAR(letters.Center().y, 0, 1);
        ExpectExtent(kRed, {letters.min - Vec2(4, 9), letters.max + 4.0f}, 1);
    }

    text->text = "HHH HHH HHH HHH HHH HHH";
    Shoot();
    EXPECT_NEAR(Extent(kRed).Size().x, 295, 5);
    const float oneLine = Extent(kWhite).Size().y;
    text->wrap = true;
    Shoot();
    EXPECT_LE(Extent(kRed).Size().x, 300);
    EXPECT_LE(Extent(kWhite).Size().y, 100);
    EXPECT_GT(Extent(kWhite).Size().y, 3 * oneLine);
}

TEST_F(RenderTest, TexturesStayBoundedAndComeBackAfterBeingDropped) {
    const Ref<Object> canvas = Ui(R"(<image sprite="flag" size="80" pos="0 400"/><text fontSize="300"/>)");
    size_t most = 0;
    for (int i = 0; i < 300; ++i) {
        canvas->Child(1)->Get<Text>()->text = ToText(10000 + i);
        renderer.Draw();
        most = std::max(most, renderer.GetStats().atlasBytes);
        // The texture that is filled anew is never one that the frame draws from.
        if (i % 25 == 24) {
            picture = renderer.Capture();
            ASSERT_EQ(At(-15, 215), kGreen) << i;
        }
    }
    // At its budget the atlas fills the texture that has gone unused for longest anew, and so never passes
    // it.
    EXPECT_EQ(most, 32u << 20);
    Shoot();
    ExpectExtent(kGreen, {{-20, 210}, {-10, 220}});
}

// What is made ahead takes no room until it is shown, and is then not made again; a frame makes only so much
// ahead, and only so much is kept.
TEST_F(RenderTest, PicturesMadeAheadAreKeptAsideWithinBoundsUntilShown) {
    Atlas atlas;
    atlas.BeginFrame(32u << 20);
    std::vector<uint64_t> made;
    const auto maker = [&](uint64_t key, int side) {
        return [&made, key, side] {
            made.push_back(key);
            return Bitmap(Pixels(side), Texel(255));
        };
    };
    // A frame's allowance is three of these.
    for (uint64_t key = 1; key <= 4; ++key) atlas.Prepare(key, maker(key, 64));
    EXPECT_EQ(made, (std::vector<uint64_t>{1, 2, 3}));
    EXPECT_EQ(atlas.Bytes(), 0u);
    atlas.Get(2, maker(2, 64));
    atlas.Get(4, maker(4, 64));
    EXPECT_EQ(made, (std::vector<uint64_t>{1, 2, 3, 4}));
    EXPECT_GT(atlas.Bytes(), 0u);
    atlas.Prepare(2, maker(2, 64));
    EXPECT_EQ(made.size(), 4u);

    // One large picture a frame; of six, the oldest two are forgotten.
    made.clear();
    for (uint64_t key = 10; key < 16; ++key) {
        atlas.BeginFrame(32u << 20);
        atlas.Prepare(key, maker(key, 480));
        atlas.Prepare(key + 100, maker(key + 100, 8));
    }
    EXPECT_EQ(made, (std::vector<uint64_t>{10, 11, 12, 13, 14, 15}));
    for (uint64_t key = 10; key < 16; ++key) atlas.Get(key, maker(key, 480));
    EXPECT_EQ(made, (std::vector<uint64_t>{10, 11, 12, 13, 14, 15, 10, 11}));

    // A sprite is made ahead on another thread, and placed and filled in when it is shown.
    const Sprite flag = Sprite::Load("flag");
    atlas.Prepare(flag, Vec2(40));
    EXPECT_EQ(atlas.PendingPixels(), 0);
    const Patch patch = atlas.Get(flag, Vec2(40));
    EXPECT_EQ(patch.size, Vec2(40));
    EXPECT_EQ(atlas.PendingPixels(), 40 * 40);
    atlas.Complete();
    EXPECT_EQ(atlas.PendingPixels(), 0);
    EXPECT_EQ(atlas.Get(flag, Vec2(40)).opaque.IsEmpty(), false);
}

// At its budget the atlas fills anew the texture that has gone unused for longest, but never one that the
// frame draws from.
TEST_F(RenderTest, AtItsBudgetTheAtlasRefillsATextureThatTheFrameLeavesAlone) {
    Atlas atlas;
    constexpr size_t kPage = 4u << 20;
    int made = 0;
    // Five fill a texture.
    const auto make = [&] {
        ++made;
        return Bitmap(Pixels(600, 200), Texel(255));
    };
    const auto frame = [&](std::initializer_list<uint64_t> keys) {
        atlas.BeginFrame(kPage);
        for (const uint64_t key : keys) atlas.Get(key, make);
    };
    frame({1, 2, 3, 4, 5});
    EXPECT_EQ(atlas.Bytes(), kPage);
    frame({6});
    EXPECT_EQ(made, 6);
    EXPECT_EQ(atlas.Bytes(), kPage);
    frame({1});
    EXPECT_EQ(made, 7);
    // Beside 6 and 1 there is room for three.
    frame({6, 1, 7, 8, 9, 10});
    EXPECT_EQ(made, 11);
    EXPECT_EQ(atlas.Bytes(), 2 * kPage);

    // The next texture is made ahead while the budget has room for it, and taken once the last is full.
    atlas.MakeSpare();
    EXPECT_EQ(atlas.Bytes(), 2 * kPage);
    atlas.BeginFrame(3 * kPage);
    atlas.MakeSpare();
    atlas.MakeSpare();
    EXPECT_EQ(atlas.Bytes(), 3 * kPage);
    for (const uint64_t key : {11, 12, 13, 14, 15, 6}) atlas.Get(key, make);
    EXPECT_EQ(made, 16);
    EXPECT_EQ(atlas.Bytes(), 3 * kPage);
    atlas.MakeSpare();
    EXPECT_EQ(atlas.Bytes(), 3 * kPage);
}

// Letters come out the same whatever sizes were drawn before, and however many.
TEST_F(RenderTest, LettersAreDrawnAlikeWhateverSizesCameBefore) {
    Typeface& face = Typeface::Of(Font::bold);
    for (const float size :
         {20.0f, 20.3f, 12.0f, 31.0f, 19.9f, 44.0f, 9.5f, 60.0f, 70.0f, 80.0f, 90.0f, 20.0f}) {
        const Typeface::Line drawn = face.Draw("Archer 7", size);
        const Typeface::Line alone = Typeface("fonts/bold.ttf").Draw("Archer 7", size);
        ASSERT_EQ(drawn.shape.size, alone.shape.size) << size;
        ASSERT_EQ(drawn.shape.cells, alone.shape.cells) << size;
        ASSERT_EQ(drawn.ascent, alone.ascent) << size;
    }
}

TEST_F(RenderTest, AScaleTweenMakesNoNewPictures) {
    const Ref<Object> flag = Ui(R"(<image sprite="flag" size="1000"/>)")->Child(0);
    Shoot();
    const size_t atRest = renderer.GetStats().atlasBytes;
    for (int i = 1; i < 20; ++i) {
        flag->SetLocalScale(1 + i * 0.01f);
        Shoot();
    }
    EXPECT_EQ(renderer.GetStats().atlasBytes, atRest);
}

TEST_F(RenderTest, MeshesAreLitFromTheFrontMirroredOrNotAndCulledOffScreen) {
    World(R"(
        <mesh mesh="card" pos="0 0 2.84" color="#ff0000"/>
        <mesh mesh="card#card" pos="0 0 2.84" scale="-1 0.5 3" color="#00ff00"/>
        <mesh mesh="card" pos="0 -1 2.84" rot="0 180 0" material="unlit"/>
        <mesh mesh="card" pos="9 0 2.84"/>)");
    Shoot();
    ExpectExtent(kRed, {{0, 0}, {100, 100}});
    ExpectExtent(kGreen, {{-100, 0}, {0, 50}});
    EXPECT_EQ(At(-50, -50), kBlue);
    EXPECT_EQ(renderer.GetStats().triangles, 3 * 2 + 1);
    EXPECT_LT(glm::distance(Camera::Main()->WorldToScreen({1, 1, 2.84f}), Vec3(260, 384, 2.84f)), 0.01f);
}

// A large mesh is drawn without what lies outside the view or turns its back on the eye, and without a hole,
// however it is placed.
TEST_F(RenderTest, ALargeMeshLeavesWhatCannotBeSeenUndrawn) {
    struct Case {
        std::string_view placed;
        /// Where it is seen, if it is.
        std::optional<Rect> red;
    };
    for (const auto& [placed, red] :
         {Case{R"(pos="-1.5 -0.5 2.84")", Rect{{-150, -50}, {160, 50}}},
          Case{R"(pos="1.5 -0.5 2.84" scale="-1 1 1")", Rect{{-160, -50}, {150, 50}}},
          Case{R"(pos="1.5 -0.5 2.84" rot="0 180 0")", std::nullopt},
          Case{R"(pos="-1.5 -0.5 2.84" rot="0 180 0" scale="-1 1 1")", std::nullopt}}) {
        SCOPED_TRACE(placed);
        const Ref<Object> world =
            World(fmt::format(R"(<mesh mesh="strip" {} material="unlit" color="#ff0000"/>)", placed));
        Shoot();
        if (red) {
            ExpectExtent(kRed, *red);
            EXPECT_GT(renderer.GetStats().triangles, 2 * 4);
            EXPECT_LT(renderer.GetStats().triangles, 2 * 2000 / 4);
        } else {
            EXPECT_EQ(Extent(kRed).Size(), Vec2(-2e6f));
            EXPECT_EQ(renderer.GetStats().triangles, 1);
        }
        world->Destroy();
        RunFrames();
    }
}

// What is drawn of a large mesh is drawn in the mesh's own order, which blending shows.
TEST_F(RenderTest, ALargeMeshKeepsItsOrder) {
    World(R"(<mesh mesh="stack" material="unlit" color="#ffffff80"/>)");
    Shoot();
    const uint32_t middle = At(0, 0);
    EXPECT_NEAR(middle >> 16, 0x80, 2) << fmt::format("#{:06x}", middle);
    EXPECT_NEAR(middle >> 8 & 0xff, 0x80, 2) << fmt::format("#{:06x}", middle);
    EXPECT_EQ(renderer.GetStats().triangles, 2 * 200 + 1);
}

TEST_F(RenderTest, AMeshLeftUndrawnForAWhileIsDrawnAgainWhenItComesBack) {
    const Ref<Object> card = World(R"(<mesh mesh="card" pos="0 0 2.84" color="#ff0000"/>)")->Child(0);
    Shoot();
    card->Hide();
    for (int minute = 0; minute < 2; ++minute) {
        RunSeconds(60);
        Shoot();
        EXPECT_EQ(Extent(kRed).Size(), Vec2(-2e6f));
    }
    card->Show();
    Shoot();
    ExpectExtent(kRed, {{0, 0}, {100, 100}});
}

TEST_F(RenderTest, OverlappingShadowsDarkenOnceAndHazeGrowsAcrossOneTriangle) {
    World(R"(<mesh mesh="card" material="unlit" pos="-500 0 0" rot="90 0 0" scale="1000"/>
             <mesh mesh="card" shadow="true" pos="-1 3 0" scale="2"/>
             <mesh mesh="card" shadow="true" pos="0 3 0" scale="2"/>)",
          R"(<Lighting sun="0 -1 1" shadowColor="#00000033" haze="#ff0000" hazeStart="10" hazeEnd="20"/>)")
        ->Find("eye")
        ->SetLocalY(2);
    Shoot();
    // The ground at a distance d lies 568 / d pixels below the middle.
    EXPECT_EQ(At(-35, -142), 0xccccccu);
    EXPECT_EQ(At(35, -142), 0xccccccu);
    EXPECT_EQ(At(0, -70), kWhite);
    EXPECT_EQ(At(0, -20), kRed);
}

TEST_F(RenderTest, AStageShowsOnlyInItsViewHoweverTheCanvasScalesIt) {
    World(R"(<object name="stage"><mesh mesh="card" pos="0 0 2"/></object>
             <camera stage="stage" active="false"/>)");
    const Ref<Object> popup = Ui(R"(
        <view size="400" camera="lens">
          <object name="stage">
            <camera name="lens" stage="stage" fov="90" near="1" far="3" pos="0 0 -2"/>
            <mesh mesh="card" material="unlit" color="#ff0000"/>
          </object>
        </view>)")
                                  ->Child(0);
    Shoot();
    ExpectExtent(kRed, {{0, 0}, {50, 50}});
    EXPECT_EQ(At(-20, 20), kBlue);
    EXPECT_EQ(At(70, 70), kBlue);

    popup->SetLocalScale({0.5f, 0.5f, 0});
    Shoot();
    ExpectExtent(kRed, {{0, 0}, {25, 25}}, 1);
}

// A view's picture is kept while its stage stands still, and what changes is drawn where it was and is now.
TEST_F(RenderTest, AViewIsDrawnAgainOnlyWhenWhatItShowsChanges) {
    World("");
    const Ref<Object> view = Ui(R"(
        <view size="400" camera="lens">
          <object name="stage">
            <camera name="lens" stage="stage" fov="90" near="1" far="3" pos="0 0 -2"/>
            <mesh name="card" mesh="card" material="unlit" color="#ff0000"/>
          </object>
        </view>)")
                                 ->Child(0);
    const Ref<Object> card = view->Find("stage/card");
    const Ref<Camera> lens = view->Find("stage/lens")->Get<Camera>();
    Shoot();
    ExpectExtent(kRed, {{0, 0}, {50, 50}});
    const int drawnAfresh = renderer.GetStats().drawCalls;
    Shoot();
    ExpectExtent(kRed, {{0, 0}, {50, 50}});
    EXPECT_EQ(renderer.GetStats().drawCalls, drawnAfresh - 1) << "the card was drawn again";

    const struct {
        std::function<void()> change;
        uint32_t color;
        Rect extent;
    } steps[] = {
        {[&] {
             card->SetLocalPosition({-1, -1, 0});
         },
         kRed,
         {{-50, -50}, {0, 0}}},
        {[&] { lens->fov = 53.13f; }, kRed, {{-100, -100}, {0, 0}}},
        {[&] {
             card->Get<MeshRenderer>()->color = Color{0, 1, 0};
         },
         kGreen,
         {{-100, -100}, {0, 0}}},
        {[&] {
             card->SetLocalScale({2, 2, 1});
         },
         kGreen,
         {{-100, -100}, {100, 100}}},
    };
    for (const auto& step : steps) {
        step.change();
        Shoot();
        ExpectExtent(step.color, step.extent, 1);
        // Nothing is left where the card stood.
        EXPECT_EQ(Extent(step.color == kRed ? kGreen : kRed).IsEmpty(), true);
        EXPECT_EQ(At(-20, 20) == kRed || At(-20, 20) == kGreen, step.extent.Contains({-20, 20}));
    }
    card->Hide();
    Shoot();
    EXPECT_TRUE(Extent(kGreen).IsEmpty());
}

TEST_F(RenderTest, TrailsFollowThroughUndrawnFramesAndCordsJoinTheirObjects) {
    const Ref<Object> arrow = World(R"(
        <object name="arrow" pos="-1 0 2.84"><Trail width="0.2" time="0.5" color="#ff0000" endColor="#ff0000"/></object>
        <object name="a" pos="-1 1 2.84"/><object name="b" pos="1 1 2.84"/>
        <Cord through="a b" width="0.04" color="#00ff00"/>)")
                                  ->Find("arrow");
    for (int i = 0; i < 60; ++i) {
        RunFrames();
        arrow->SetLocalX(-1 + (i + 1) / 30.0f);
    }
    Shoot();
    ExpectExtent(kRed, {{0, -10}, {100, 10}}, 2);
    ExpectExtent(kGreen, {{-100, 98}, {100, 102}}, 1);
}

TEST_F(RenderTest, ParticlesFlyInTreeOrderStartAnewAndLeaveTheGamesLuckAlone) {
    Random::Seed(7);
    const int next = Random::Range(0, 1 << 30);
    Random::Seed(7);
    const Ref<Object> sparks = Ui(R"(
        <particles burst="1" life="2" speed="200" direction="1 0" gravity="400" particleSize="40" colors="#ff0000"/>
        <image size="40" pos="220 -200"/>)")
                                   ->Child(0);
    for (int round = 0; round < 2; ++round) {
        RunFrames(59);
        Shoot();
        ExpectExtent(kRed, {{90, -110}, {100, -90}}, 1);
        sparks->Hide();
        sparks->Show();
    }
    RunSeconds(2.1f);
    EXPECT_EQ(sparks->Get<Particles>()->Count(), 0);
    EXPECT_EQ(Random::Range(0, 1 << 30), next);
}

TEST(RenderWithoutWindowTest, MeasuresSpritesAndKernedText) {
    WriteFixtures();
    EXPECT_EQ(Sprite::Load("flag").Size(), Vec2(40));
    EXPECT_FALSE(Sprite::Load("nothing"));

    const Ref<Text> text = Spawn(R"(<text font="display" fontSize="100"/>)")->Get<Text>();
    const auto widthOf = [&](const char* letters) {
        text->text = letters;
        return text->PreferredSize().x;
    };
    EXPECT_LT(widthOf("AVAVAV"), widthOf("AAAVVV") - 10);
    EXPECT_EQ(widthOf(""), 0);
}

TEST(RenderWithoutWindowTest, AWrappedLastWordIsNotLeftAlone) {
    WriteFixtures();
    const auto lines = [](std::string_view text, float width) {
        return Paragraph(text, {.font = Font::bold, .fontSize = 20, .wrap = true, .box = {width, 0}}).Lines();
    };
    const auto widthOf = [](std::string_view text) {
        return Paragraph(text, {.font = Font::bold, .fontSize = 20}).NaturalSize().x;
    };
    using Lines = std::vector<std::string>;
    const float fourWords = widthOf("Every game pays more") + 1;
    EXPECT_EQ(lines("Every game pays more gold.", fourWords), (Lines{"Every game pays", "more gold."}));
    EXPECT_EQ(lines("Every game pays more\ngold.", fourWords), (Lines{"Every game pays more", "gold."}));
    // Where two words do not fit on the last line, the one stays.
    EXPECT_EQ(lines("Every game pays extraordinarily", widthOf("Every game pays") + 1),
              (Lines{"Every game pays", "extraordinarily"}));
}

/// Whether each letter of the UTF-8 text has all its bytes.
bool IsWholeLetters(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const int length = std::max(1, std::countl_one(static_cast<unsigned char>(text[i])));
        for (int next = 1; next < length; ++next) {
            if (i + next >= text.size() || (text[i + next] & 0xc0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}

// A price or a player's name comes from outside and may be of any length; a box shows only so much of it.
TEST(RenderWithoutWindowTest, ATextIsLaidOutOnlyAsFarAsItsBoxCanShowIt) {
    WriteFixtures();
    const auto repeat = [](std::string_view part, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) text += part;
        return text;
    };
    const struct {
        std::string text;
        bool wrap;
        Vec2 box;
        size_t mostLetters;  ///< Of all the lines laid out together.
    } cases[] = {
        // 28-point letters shrunk no further than to 10 units, however narrow: fewer than 108 in 120 units.
        {repeat("9", 250'000), false, {120, 40}, 108},         {repeat("W", 250'000), false, {120, 40}, 108},
        {repeat("\xc3\xa9", 250'000), false, {120, 40}, 108},  {repeat("9\n", 250'000), false, {120, 40}, 8},
        {repeat("gold ", 50'000), true, {300, 100}, 270 * 15}, {repeat("9", 250'000), false, {0, 0}, 1000},
        {repeat("9\n", 250'000), false, {0, 0}, 200},
    };
    for (const auto& [text, wrap, box, mostLetters] : cases) {
        const Paragraph paragraph(text, {.font = Font::bold, .fontSize = 28, .wrap = wrap, .box = box});
        const std::string head = text.substr(0, 4);
        size_t letters = 0;
        for (const std::string& line : paragraph.Lines()) {
            letters += std::ranges::count_if(line, [](char c) { return (c & 0xc0) != 0x80; });
            EXPECT_TRUE(IsWholeLetters(line)) << head;
        }
        EXPECT_LE(letters, mostLetters + 3) << head;
        EXPECT_TRUE(paragraph.Lines().back().ends_with("...")) << head << " is cut short, and says so";
        if (box.x > 0 && !wrap && std::ranges::count(text.substr(0, 100), '\n') == 0) {
            EXPECT_GE(paragraph.Shrink() * 28, 10 - 0.01f) << head << " is cut where it can still be read";
            EXPECT_LE(paragraph.Size().x, box.x + 0.01f) << head;
        }
    }
    // What fits, or fits when shrunk so far as can be read, is laid out whole.
    for (const std::string& text : {std::string("3 kr"), repeat("9", 30), repeat("gold ", 40)}) {
        const Paragraph paragraph(
            text, {.font = Font::bold, .fontSize = 28, .wrap = text.size() > 100, .box = {300, 100}});
        std::string laid;
        for (const std::string& line : paragraph.Lines()) laid += (laid.empty() ? "" : " ") + line;
        EXPECT_EQ(laid, text.back() == ' ' ? text.substr(0, text.size() - 1) : text);
    }
}

TEST(RenderWithoutWindowTest, RefusesWhatIsMissingOrDamaged) {
    WriteFixtures();
    WriteResource("torn.glb", CardModel().substr(0, 100));
    WriteResource("odd.xml", R"(<material shine="1"/>)");
    for (const char* xml :
         {R"(<image sprite="nothing"/>)", R"(<text font="nothing"/>)", R"(<mesh mesh="nothing"/>)",
          R"(<mesh mesh="card#nothing"/>)", R"(<mesh mesh="torn"/>)",
          R"(<mesh mesh="card" material="nothing"/>)", R"(<mesh mesh="card" material="odd"/>)"}) {
        EXPECT_THROW(Spawn(xml), ContentError) << xml;
    }
}

}  // namespace
