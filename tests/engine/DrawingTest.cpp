/*
 * Tests the renderer by its pixels: each test builds a small scene, draws it and reads back the
 * screen or a render texture. Picture draws and reads in one call, so the figures in RenderStats
 * afterwards are those of that drawing. With the camera as the fixture sets it, a place on the
 * screen is fifty plus ten times x or y, and the pixels tested follow from that. Many tests
 * concern work saved between frames or between objects, such as kept shadows, joined meshes and
 * copies on the GPU, and hold the result against the same scene drawn without the saving.
 */
#include <array>
#include <atomic>
#include <bit>
#include <chrono>
#include <set>
#include <thread>

#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/platform/Background.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderStats.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sun.h"
#include "engine/render/gl/Custody.h"
#include "engine/render/gl/Surface.h"
#include "engine/scene/Time.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "support/EngineTest.h"

namespace sorvane {
namespace {

constexpr int side = 100;
constexpr Color blue{0, 0, 1, 1};

// The distance takes in all four channels, so a wrong alpha fails too. The allowance of 0.02 is
// about 5 steps of 255.
MATCHER_P(LooksLike, color, "") { return distance(arg.ToVec4(), color.ToVec4()) < 0.02F; }

/// The camera looks along +z at a square of ten units, whose middle is the origin: a unit is ten pixels.
class DrawingTest : public EngineTest {
 protected:
  DrawingTest() {
    Screen::Resize(side, side);
    camera->orthographic = true;
    // The corners run clockwise as the camera sees them, which makes this side the front, and the
    // normals point back towards the camera. Tests that need texture coordinates, bones or flags
    // add them to this mesh before they draw.
    square->positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    square->normals.assign(4, -worldForward);
    square->subMeshes = {{0, 1, 2, 0, 2, 3}};
  }

  static MaterialPtr Paint(const Color& color, std::string_view shader = "Lit") {
    const MaterialPtr material = Material::Make("Paint", shader);
    material->SetColor("_Color", color);
    // Without a highlight the pixels can be compared with the plain colour of the paint.
    material->SetFloat("_Specular", 0);
    return material;
  }

  Ref<MeshRenderer> Square(const Vec3& at, const MaterialPtr& material) const {
    // All squares made here share the one mesh, so a change to it shows on each of them. Tests
    // that change a single one give it a copy.
    return Scene::Root().AddChild("Square", at)->Add<MeshRenderer>(square, material);
  }

  /// A sun shining from 45 degrees to the right onto a grey floor behind everything else.
  void SunOverAFloor() const {
    const Ref<Sun> sun = Node::Create("Sun")->Add<Sun>();
    // The rays move one unit to the right for each unit of depth. A caster at (0, 0, -3) therefore
    // throws its shadow around (3, 0, 0) on the floor, at pixel (80, 50), beside the caster and in
    // full view.
    sun->node->SetEuler({0, 45, 0});
    sun->shadowBounds = {Vec3{-5}, Vec3{5}};
    // Five times the square reaches from -5 to 5, which fills the whole picture.
    Square({}, Paint(Color::Hex(0x808080)))->node->SetLocalScale(Vec3{5});
  }

  static TexturePtr Picture() { return Screen::ReadPixels(0, 0, Screen::Width(), Screen::Height()); }

  Ref<Camera> camera = Scene::Root().AddChild("Camera", {0, 0, -10})->Add<Camera>();
  MeshPtr square = std::make_shared<Mesh>();
};

TEST_F(DrawingTest, PixelsCountFromTheBottomLeftAndTheNearestFrontFaceWins) {
  Square({-3, -3, 0}, Paint(Colors::red));
  // One unit farther from the camera and made after the red one, so it would cover the red if the
  // order of making decided.
  Square({-3, -3, 1}, Paint(Colors::green));
  // A negative scale reverses the order of the corners on the screen. The renderer has to allow
  // for that, or the square would be taken for its own back and left out.
  Square({3, -3, 0}, Paint(Colors::green))->node->SetLocalScale({-1, 1, 1});
  // Turned by half a circle it shows its back, which is not drawn, so the background stays at (80,
  // 80).
  Square({3, 3, 0}, Paint(Colors::green))->node->SetEuler({0, 180, 0});
  Square({-3, 3, 0}, Paint(Colors::green))->node->SetLayer(4);
  camera->layers = ~MaskOf(4);

  const TexturePtr picture = Picture();
  EXPECT_THAT(camera->WorldToScreen({-3, -3, 0}), IsNear(Vec3{20, 20, 10}));
  EXPECT_THAT(picture->GetPixel(20, 20), LooksLike(Colors::red));
  EXPECT_THAT(picture->GetPixel(80, 20), LooksLike(Colors::green)) << "A mirrored mesh keeps its front.";
  EXPECT_THAT(picture->GetPixel(80, 80), LooksLike(Colors::black));
  EXPECT_THAT(picture->GetPixel(20, 80), LooksLike(Colors::black));
}

TEST_F(DrawingTest, AViewComposedIntoPartOfTheScreenIsDrawnAndPressedThere) {
  Screen::Resize(2 * side, side);
  camera->orthographic = false;
  camera->fieldOfView = 60;
  // Into the upper half, 200 by 50 pixels, of a view composed for a picture twice as wide as that.
  camera->composedAspect = 8;
  camera->composedArea = {{0, 0.5F}, {1, 1}};
  Square({0, 0, 0}, Paint(Colors::red));
  Square({8, -4, 0}, Paint(Colors::green));

  // So the view is twice as tall as its field of view says: 50 pixels span 4 tan 30 times 10 units.
  const float pixelsPerUnit = 50 / (4 * std::tan(Radians(30.0F)) * 10);
  EXPECT_THAT(camera->WorldToScreen({0, 0, 0}), IsNear(Vec3{100, 75, 10}));
  // The scale is 50 / 23.09, or about 2.17 pixels to the unit, which puts the green square near
  // (117.3, 66.3).
  const Vec2 green = Vec2{100, 75} + Vec2{8, -4} * pixelsPerUnit;
  EXPECT_THAT(camera->WorldToScreen({8, -4, 0}), IsNear(Vec3{green, 10}));
  const TexturePtr picture = Picture();
  EXPECT_THAT(picture->GetPixel(100, 75), LooksLike(Colors::red));
  EXPECT_THAT(picture->GetPixel(RoundToInt(green.x), RoundToInt(green.y)), LooksLike(Colors::green));
  // The middle of the whole screen, where the red square would be if the view were spread over all
  // of it and not over the upper half.
  EXPECT_THAT(picture->GetPixel(100, 50), LooksLike(Colors::black));

  const Ray ray = camera->ScreenPointToRay(green);
  // The ray is followed to the plane z = 0. Pressing must undo exactly what drawing did, area and
  // aspect included, or touches would miss what is seen.
  EXPECT_THAT(ray.PointAt((0 - ray.origin.z) / ray.direction.z), IsWithin(0.001F, Vec3{8, -4, 0}));
  EXPECT_THAT(camera->ViewportToWorld({green / Screen::Size(), 10}), IsWithin(0.001F, Vec3{8, -4, 0}));
}

TEST_F(DrawingTest, SeeThroughThingsAreBlendedFromBackToFront) {
  // The nearer, see-through square is made first, so drawing in the order of making would put the
  // red down before there was any blue beneath it. Half of each gives (0.5, 0, 0.5).
  Square({0, 0, 0}, Paint(Colors::red.WithAlpha(0.5F), "Unlit"));
  Square({0, 0, 1}, Paint(blue, "Unlit"));
  EXPECT_THAT(Picture()->GetPixel(50, 50), LooksLike(Color{0.5F, 0, 0.5F, 1}));
}

TEST_F(DrawingTest, ARenderTextureKeepsItsAlphaAndHasSmoothedEdges) {
  // Moved by 0.05 units, half a pixel, the square ends at 60.5. Pixel 60 is then half covered and
  // has half the colour and half the alpha, and pixel 61 is untouched.
  Square({0.05F, 0, 0}, Paint(Colors::red));
  camera->clearColor = Colors::clear;
  camera->target = std::make_shared<RenderTexture>(side, side);
  camera->Render();
  const TexturePtr picture = camera->target->Read();
  EXPECT_THAT(picture->GetPixel(50, 50), LooksLike(Colors::red));
  EXPECT_THAT(picture->GetPixel(60, 50), LooksLike(Color{0.5F, 0, 0, 0.5F}));
  EXPECT_THAT(picture->GetPixel(61, 50), LooksLike(Colors::clear));
}

TEST_F(DrawingTest, ASmoothedPictureResolvesToThePixelsTheDriverWouldGiveIt) {
  // Edges at every angle across each other, half seen through, so that most pixels mix samples of several colours.
  Dice dice(11);
  for (int index = 0; index < 150; ++index) {
    const Color color{dice.Float(0, 1), dice.Float(0, 1), dice.Float(0, 1), dice.Float(0.3F, 1)};
    const Ref<MeshRenderer> square =
        Square({dice.Float(-5, 5), dice.Float(-5, 5), dice.Float(0, 5)}, Paint(color, "Unlit"));
    square->node->SetEuler({0, 0, dice.Float(0, 360)});
    square->node->SetLocalScale(Vec3{dice.Float(0.2F, 1.5F)});
  }
  camera->target = std::make_shared<RenderTexture>(side, side);
  camera->Render();
  const TexturePtr resolved = camera->target->Read();

  // A second surface of the same size without samples of its own, for the driver to resolve into.
  const gl::FlatSurface byDriver(side, side);
  gl::Surface::Of(*camera->target).BindSmoothed();
  // Only the target for drawing is changed, so the blit still reads from the smoothed surface.
  // Copying from a surface with several samples to a plain one makes the driver mix them, and
  // OpenGL asks for equal sizes when it does.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, byDriver.framebuffer);
  glBlitFramebuffer(0, 0, side, side, 0, 0, side, side, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  byDriver.Bind();
  std::vector<Color32> expected(static_cast<std::size_t>(side) * side);
  glReadPixels(0, 0, side, side, GL_RGBA, GL_UNSIGNED_BYTE, expected.data());

  const std::span<const Color32> pixels = resolved->Pixels();
  ASSERT_EQ(pixels.size(), expected.size());
  std::set<std::uint32_t> colors;
  for (const Color32& pixel : expected) colors.insert(std::bit_cast<std::uint32_t>(pixel));
  // More than 2500 different colours are asked for, because two blank or nearly plain pictures
  // would be equal without proving anything.
  EXPECT_GT(colors.size(), side * side / 4);
  // The comparison has no tolerance, and the first place that differs goes into the message.
  const auto differing = std::ranges::mismatch(pixels, expected);
  EXPECT_TRUE(differing.in1 == pixels.end()) << "pixel " << differing.in1 - pixels.begin() << " is the first to differ";
}

TEST_F(DrawingTest, EqualThingsAreOneDrawAndWhatIsOutOfViewIsNone) {
  const MaterialPtr shared = Paint(Colors::red);
  // The view ends at 5 on either side, so the square at 30 is out of sight and must not be
  // counted.
  for (const float x : {-3.0F, 0.0F, 30.0F}) Square({x, 0, 0}, shared);
  const Ref<MeshRenderer> last = Square({3, 0, 0}, shared);
  // A renderer's own material is made once and then handed out again. While it still equals the
  // shared one, the square can be drawn together with the others.
  EXPECT_EQ(last->OwnMaterial(), last->OwnMaterial());
  Picture();
  EXPECT_EQ(RenderStats::Last().draws, 1);
  // Three visible squares of two triangles each.
  EXPECT_EQ(RenderStats::Last().triangles, 6);

  // Only the last square may turn blue; the one in the middle still has the shared red.
  last->OwnMaterial()->SetColor("_Color", blue);
  const TexturePtr picture = Picture();
  EXPECT_THAT(picture->GetPixel(50, 50), LooksLike(Colors::red));
  EXPECT_THAT(picture->GetPixel(80, 50), LooksLike(blue));
}

TEST_F(DrawingTest, OfSurfacesThatLieOnEachOtherTheOneThatCameLaterShowsWhateverTheirLooksAndMeshes) {
  // Nothing but the order of drawing tells such surfaces apart, and that must not hang on where in memory their
  // meshes and looks happen to be.
  const MaterialPtr red = Paint(Colors::red);
  const MaterialPtr green = Paint(Colors::green);
  const auto squares = [&](float x, const std::vector<MaterialPtr>& looks) {
    for (const MaterialPtr& look : looks) {
      // Each square has a mesh of its own, so neither a common mesh nor a common material can
      // settle the order.
      Scene::Root().AddChild("Square", {x, 0, 0})->Add<MeshRenderer>(std::make_shared<Mesh>(*square), look);
    }
  };
  // The two places have their colours in opposite order, so a sorting by material, whichever way
  // round it went, would get one of them wrong.
  squares(-3, {red, green});
  squares(3, {green, red});
  const TexturePtr picture = Picture();
  EXPECT_THAT(picture->GetPixel(20, 50), LooksLike(Colors::green));
  EXPECT_THAT(picture->GetPixel(80, 50), LooksLike(Colors::red));

  // So too for the parts of a figure in front of them, where those that look alike are drawn joined, in the place of
  // the first of them.
  square->bindPoses.assign(2, Mat4{1});
  // Every corner hangs half on the first bone and half on the second. With bind poses that change
  // nothing, the mesh goes to the middle between the two bones.
  square->boneWeights.assign(4, {{0, 1}, {0.5F, 0.5F}});
  const auto figure = [&](float x, const std::vector<MaterialPtr>& looks) {
    const std::vector bones{Scene::Root().AddChild("Hip", {x, 0, -1}), Scene::Root().AddChild("Hand", {x, 0, -1})};
    const auto part = std::make_shared<Mesh>(*square);
    for (const MaterialPtr& look : looks) {
      Scene::Root().AddChild("Part")->Add<SkinnedRenderer>(part, std::vector{look}, bones);
    }
  };
  // On the left the joined reds take the place of the first red, before the green, so the green
  // shows even though a red part came last. On the right the green comes first and the reds cover
  // it.
  figure(-3, {red, green, red});
  figure(3, {green, red, red});
  const TexturePtr dressed = Picture();
  EXPECT_THAT(dressed->GetPixel(20, 50), LooksLike(Colors::green));
  EXPECT_THAT(dressed->GetPixel(80, 50), LooksLike(Colors::red));
}

TEST_F(DrawingTest, FurnitureWithoutAPictureLooksAsWithAWhiteOne) {
  const std::array shaders = {"ElementShader", "Lit"};
  for (std::size_t row = 0; row < shaders.size(); ++row) {
    const float y = row == 0 ? 3.0F : -3.0F;
    const MaterialPtr bare = Paint(Color::Hex(0xC08040), shaders.at(row));
    const MaterialPtr white = Paint(Color::Hex(0xC08040), shaders.at(row));
    white->SetTexture("_MainTex", std::make_shared<Texture>(4, 4, Color32::From(Colors::white)));
    Square({-3, y, 0}, bare);
    Square({3, y, 0}, white);
  }
  const TexturePtr picture = Picture();
  for (const int y : {80, 20}) {
    EXPECT_THAT(picture->GetPixel(20, y), LooksLike(picture->GetPixel(80, y))) << "row " << y;
    // Two black patches would be alike as well, so the colour itself has to be seen.
    EXPECT_THAT(picture->GetPixel(20, y), testing::Not(LooksLike(Colors::black))) << "row " << y;
  }
}

TEST_F(DrawingTest, AMeshOfManyTrianglesIsDrawnWholeInOneDraw) {
  constexpr int columns = 200;
  constexpr int rows = 100;
  const auto fine = std::make_shared<Mesh>();
  std::vector<std::uint32_t>& triangles = fine->subMeshes.emplace_back();
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      fine->positions.emplace_back(10.0F * column / columns - 5, 10.0F * row / rows - 5, 0);
      // Points in the last row or column close the cells before them and begin none of their own,
      // which is why the grid has one more point than cells each way.
      if (row == rows || column == columns) continue;
      const auto corner = static_cast<std::uint32_t>(row * (columns + 1) + column);
      const std::uint32_t above = corner + columns + 1;
      // A cell becomes two triangles with the corners in the same order as in the square. The
      // first cell has 0, 201, 202 and 0, 202, 1, since a row holds 201 points.
      triangles.insert(triangles.end(), {corner, above, above + 1, corner, above + 1, corner + 1});
    }
  }
  fine->normals.assign(fine->positions.size(), -worldForward);
  Scene::Root().AddChild("Fine")->Add<MeshRenderer>(fine, Paint(Colors::red));

  const TexturePtr picture = Picture();
  EXPECT_EQ(RenderStats::Last().draws, 1);
  EXPECT_EQ(RenderStats::Last().triangles, 2 * columns * rows);
  // The grid covers the view exactly, so a single pixel that is not red would betray a gap or a
  // part that was dropped. All 40000 triangles need 120000 indices, more than 16 bits can count.
  EXPECT_EQ(std::ranges::count_if(picture->Pixels(), [](Color32 pixel) { return pixel.r < 128; }), 0);
}

TEST_F(DrawingTest, WhatTakesTurnsOnTheScreenLetsGoOfItsCopyOnceUnseenAndLooksTheSameWhenItComesBack) {
  const auto red = std::make_shared<Texture>(4, 4, Color32::From(Colors::red));
  red->uploadedWhileDrawn = true;
  const MaterialPtr pictured = Paint(Colors::white, "ElementShader");
  pictured->SetTexture("_MainTex", red);
  square->uploadedWhileDrawn = true;
  const Ref<MeshRenderer> turn = Square({-3, 0, 0}, pictured);
  const auto steady = std::make_shared<Mesh>(*square);
  // The copy takes over the flag set on the square, so it is cleared here. The mesh named shown
  // keeps it, but stays in view throughout.
  steady->uploadedWhileDrawn = false;
  Scene::Root().AddChild("Steady", {3, 0, 0})->Add<MeshRenderer>(steady, Paint(Colors::green));
  const auto shown = std::make_shared<Mesh>(*square);
  Scene::Root().AddChild("Shown", {0, 3, 0})->Add<MeshRenderer>(shown, Paint(Colors::green));
  const TexturePtr before = Picture();
  ASSERT_TRUE(square->gpu.resource && red->gpu.resource && steady->gpu.resource && shown->gpu.resource);
  // Kept only to be compared; if the copy had been let go and made again, the address would be
  // expected to differ.
  const GpuResource* shownCopy = shown->gpu.resource.get();

  turn->node->SetActive(false);
  // The frames let the time pass, and the picture afterwards draws once without the hidden square.
  // The copies must outlast half a second and be gone after 1.2 seconds in all.
  const auto unseenFor = [&](float seconds) {
    Frames(static_cast<int>(seconds * Time::framesPerSecond));
    Picture();
  };
  unseenFor(0.5F);
  EXPECT_TRUE(square->gpu.resource && red->gpu.resource);
  unseenFor(0.7F);
  EXPECT_FALSE(square->gpu.resource || red->gpu.resource);
  EXPECT_TRUE(steady->gpu.resource);
  EXPECT_EQ(shown->gpu.resource.get(), shownCopy) << "One drawn in every frame keeps its copy.";

  turn->node->SetActive(true);
  // The texture and the mesh have to be uploaded again in the very drawing that needs them, or
  // this first picture would lack the square.
  EXPECT_TRUE(std::ranges::equal(Picture()->Pixels(), before->Pixels()));
  EXPECT_TRUE(square->gpu.resource && red->gpu.resource);
}

/// Pictures still packed when first drawn are decoded beside the drawing; the same pictures decoded before are decoded
/// as they are drawn. The picture is of an odd size, with soft edges, and drawn smaller than it is.
TEST_F(DrawingTest, APictureDecodedBesideTheDrawingLooksAsOneDecodedAsItIsDrawn) {
  // Every pixel gets some opacity: x + y + 1 runs from 1 to 105, so alpha goes from 1/105 in one
  // corner to 1 in the opposite one.
  Texture art(61, 45);
  for (int y = 0; y < art.Height(); ++y) {
    for (int x = 0; x < art.Width(); ++x)
      art.SetPixel(x, y, Color{x / 60.0F, static_cast<float>(y % 7) / 6, 0.5F, (x + y + 1) / 105.0F});
  }
  const std::string png = art.ToPng();
  square->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  const MaterialPtr pictured = Paint(Colors::white, "ElementShader");
  // The square covers 40 by 40 pixels around row 75 and the image below it 40 by 30 around row 20,
  // both less than the 61 by 45 of the art.
  Square({0, 2.5F, 0}, pictured)->node->SetLocalScale(Vec3{2});
  const Ref<Canvas> canvas = Canvas::Create("Canvas", Canvas::Mode::Overlay);
  canvas->referenceSize = {side, side};
  const Ref<Image> image =
      UiRect::AddChild(canvas->node, "Image")->Place(Anchor::bottom, {0, 5}, {40, 30}).node->Add<Image>();

  std::vector<TexturePtr> pictures;
  // The scene stays the same in both rounds and only the textures are exchanged, so any difference
  // between the pictures comes from the way of decoding. Both the surface in the scene and the
  // image on the canvas are covered.
  for (const bool packed : {true, false}) {
    const TexturePtr surface = packed ? Texture::FromPngOnDemand(png) : Texture::FromPng(png);
    const TexturePtr interface = packed ? Texture::FromPngOnDemand(png) : Texture::FromPng(png);
    ASSERT_TRUE(surface && interface);
    pictured->SetTexture("_MainTex", surface);
    image->sprite = Sprite::Of(interface);
    pictures.push_back(Picture());
    if (packed) {
      EXPECT_FALSE(surface->Packed().empty() || interface->Packed().empty()) << "Only drawn, they stay packed.";
    }
  }
  EXPECT_TRUE(std::ranges::equal(pictures[0]->Pixels(), pictures[1]->Pixels()));
  for (const int y : {75, 20}) EXPECT_THAT(pictures[0]->GetPixel(50, y), testing::Not(LooksLike(Colors::black))) << y;
}

/// Work that holds every worker thread, such as slow web requests, must not hold up the drawing of a new picture.
TEST_F(DrawingTest, APictureWhoseDecodingWaitsBehindOtherWorkIsDecodedByTheDrawingThread) {
  // This has to be the number of threads behind Background. With a smaller number one thread would
  // stay free to decode, and with a greater one busy would never get there.
  constexpr int workers = 4;
  std::atomic<int> busy = 0;
  std::atomic<bool> released = false;
  for (int worker = 0; worker < workers; ++worker) {
    Background::Post([&] {
      ++busy;
      // The jobs give up after ten seconds, so a drawing that waits for them ends late instead of
      // never. It would then miss the limit of five seconds below and fail the test.
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (!released && std::chrono::steady_clock::now() < until) std::this_thread::yield();
      --busy;
    });
  }
  while (busy < workers) std::this_thread::yield();

  square->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  const MaterialPtr pictured = Paint(Colors::white, "ElementShader");
  pictured->SetTexture("_MainTex", Texture::FromPngOnDemand(Texture(8, 8, Color32::From(Colors::red)).ToPng()));
  Square({}, pictured);
  const auto start = std::chrono::steady_clock::now();
  const TexturePtr picture = Picture();
  const auto taken = std::chrono::steady_clock::now() - start;
  // The jobs use variables of this test by reference, so they must all have ended before it
  // returns.
  released = true;
  while (busy > 0) std::this_thread::yield();

  EXPECT_LT(taken, std::chrono::seconds(5));
  EXPECT_THAT(picture->GetPixel(side / 2, side / 2), LooksLike(Colors::red));
}

/// Counts how often it is freed, and where.
struct CountedCopy final : GpuResource {
  CountedCopy(std::atomic<int>& frees, std::atomic<int>& freedElsewhere, std::thread::id drawing)
      : frees(frees), freedElsewhere(freedElsewhere), drawing(drawing) {}
  // Runs on whichever thread lets go of the copy, and compares that thread with the one given as
  // the drawing thread. The counters are atomic because two threads may be here at once.
  ~CountedCopy() override {
    ++frees;
    if (std::this_thread::get_id() != drawing) ++freedElsewhere;
  }
  CountedCopy(const CountedCopy&) = delete;
  CountedCopy& operator=(const CountedCopy&) = delete;

  // Only references, so the counters must outlive every copy. The test below declares them before
  // the meshes that own the copies.
  std::atomic<int>& frees;
  std::atomic<int>& freedElsewhere;
  std::thread::id drawing;
};

/// Each round drops its meshes on another thread just as a frame lets go of their copies, which have gone unseen.
TEST_F(DrawingTest, AMeshDroppedOnAnotherThreadWhileAFrameLetsGoOfItsCopyIsFreedOnceOnTheDrawingThread) {
  constexpr int rounds = 200;
  constexpr int meshes = 500;
  gl::Custody& custody = gl::Custody::Renderer();
  for (int round = 0; round < rounds; ++round) {
    std::atomic<int> frees = 0;
    std::atomic<int> freedElsewhere = 0;
    // All the meshes count as drawn at time 0. The next frame begins at 2, by when they have gone
    // unseen long enough for the end of that frame to let go of their copies.
    custody.BeginFrame(0);
    std::vector<std::shared_ptr<Mesh>> unseen(meshes);
    for (auto& mesh : unseen) {
      mesh = std::make_shared<Mesh>();
      mesh->gpu.resource = std::make_unique<CountedCopy>(frees, freedElsewhere, std::this_thread::get_id());
      custody.Drawn(mesh->gpu);
    }

    custody.BeginFrame(2);
    std::atomic<int> ready = 0;
    // Both threads spin here until the other has come, so that dropping the meshes and ending the
    // frame start as nearly together as possible. A wait that put a thread to sleep would spread
    // them apart and seldom hit the overlap.
    const auto startTogether = [&] {
      ++ready;
      while (ready < 2) {
      }
    };
    std::thread dropping([&] {
      startTogether();
      for (auto& mesh : unseen) mesh.reset();
    });
    startTogether();
    custody.EndFrame();
    dropping.join();
    // Copies whose meshes went on the other thread are only handed over there and are freed here.
    // The counts are final after this call, and it must come after the join, or some might still
    // be handed over later.
    custody.FreeGivenUp();
    // Fewer than 500 would mean copies left behind, more would mean copies freed twice.
    ASSERT_EQ(frees, meshes) << "in round " << round;
    ASSERT_EQ(freedElsewhere, 0) << "in round " << round;
  }
}

TEST_F(DrawingTest, TheSunThrowsAShadowAlongItsRays) {
  SunOverAFloor();
  Square({0, 0, -3}, Paint(Colors::red));
  const TexturePtr picture = Picture();
  // Both points lie on the floor, one in the shadow and one in the sun on the other side of the
  // caster. The margin of 0.05 keeps small differences in shading from passing as a shadow.
  EXPECT_LT(picture->GetPixel(80, 50).g, picture->GetPixel(20, 50).g - 0.05F);
  EXPECT_THAT(picture->GetPixel(80, 80), LooksLike(picture->GetPixel(20, 50)));
}

TEST_F(DrawingTest, AShadowKeptWhileItsCasterStandsStillFollowsItAsItMovesChangesAndGoes) {
  SunOverAFloor();
  const Ref<MeshRenderer> caster = Square({0, 0, -3}, Paint(Colors::red));
  // The caster gets a mesh of its own because its corners are changed later, and the floor is made
  // from the shared square.
  caster->mesh = std::make_shared<Mesh>(*square);
  // Sixty pictures without any movement, enough for the renderer to begin keeping the shadow
  // instead of drawing its caster each time.
  const auto standStill = [&] {
    for (int frame = 0; frame < 60; ++frame) {
      Frames();
      Picture();
    }
  };
  const auto shaded = [&](int x, int y) {
    const TexturePtr picture = Picture();
    return picture->GetPixel(x, y).g < picture->GetPixel(20, 50).g - 0.05F;
  };

  standStill();
  EXPECT_GT(RenderStats::Last().keptShadowTriangles, 0) << "A caster that stands still is not drawn again.";
  EXPECT_TRUE(shaded(80, 50));
  // The shadow reaches from 70 to 90 across, so 72 is just inside it. After the mesh is halved it
  // reaches only from 75 to 85, and the same column lies in the sun.
  EXPECT_TRUE(shaded(72, 50));

  // Three units up moves the shadow from row 50 to row 80. It is looked at after a single frame,
  // while a shadow kept from before could still be lying in the old place.
  caster->node->SetLocalPosition({0, 3, -3});
  Frames();
  EXPECT_FALSE(shaded(80, 50)) << "The shadow moves in the frame that its caster does.";
  EXPECT_TRUE(shaded(80, 80));
  standStill();
  EXPECT_FALSE(shaded(80, 50));
  EXPECT_TRUE(shaded(80, 80));

  for (Vec3& corner : caster->mesh->positions) corner *= 0.5F;
  // The corners are changed in place, so the mesh has to say so itself; both its copy on the GPU
  // and the kept shadow depend on this call.
  caster->mesh->Changed();
  Frames();
  EXPECT_TRUE(shaded(80, 80));
  EXPECT_FALSE(shaded(72, 80)) << "A changed mesh throws its new shadow.";

  standStill();
  // The caster stood still before it went, so its shadow was a kept one, and that has to go as
  // well.
  caster->node->DestroyNow();
  Frames();
  EXPECT_FALSE(shaded(80, 80)) << "A caster that is gone leaves no shadow.";
}

TEST_F(DrawingTest, ACasterThatKeepsMovingOverAKeptShadowLeavesNothingWhereItWas) {
  SunOverAFloor();
  Square({0, 0, -3}, Paint(Colors::red));
  const Ref<MeshRenderer> mover = Square({0, 3, -3}, Paint(Colors::red));
  const auto shaded = [&](const TexturePtr& picture, int x, int y) {
    return picture->GetPixel(x, y).g < picture->GetPixel(20, 50).g - 0.05F;
  };
  TexturePtr picture;
  for (int frame = 0; frame < 60; ++frame) {
    // A thousandth of a unit is a hundredth of a pixel, too little to see but still a movement in
    // every frame. The mover is thus drawn anew each time, over the shadow kept for the square
    // that stands still.
    mover->node->SetLocalPosition({0.001F * static_cast<float>(frame % 2), 3, -3});
    Frames();
    picture = Picture();
  }
  EXPECT_GT(RenderStats::Last().keptShadowTriangles, 0);
  EXPECT_TRUE(shaded(picture, 80, 50));
  EXPECT_TRUE(shaded(picture, 80, 80));

  // A long way down, a small step and a long way back. The place mirrored at row 50, 80 for 20 and
  // 20 for 80, must be sunlit each time, or something of the mover's last shadow has stayed
  // behind.
  for (const float y : {-3.0F, -2.9F, 3.0F}) {
    mover->node->SetLocalPosition({0, y, -3});
    Frames();
    picture = Picture();
    const int where = y > 0 ? 80 : 20;
    EXPECT_TRUE(shaded(picture, 80, where)) << "at " << y;
    EXPECT_FALSE(shaded(picture, 80, 100 - where)) << "at " << y;
    EXPECT_TRUE(shaded(picture, 80, 50)) << "The kept shadow stays.";
  }
  EXPECT_GT(RenderStats::Last().keptShadowTriangles, 0);
}

TEST_F(DrawingTest, ASkinnedMeshIsDrawnWhereItsBonesAre) {
  square->bindPoses.assign(2, Mat4{1});
  square->boneWeights.assign(4, {{0, 1}, {0.5F, 0.5F}});
  const std::vector bones{Node::Create("Still"), Scene::Root().AddChild("Moved", {6, 0, 0})};
  // The bones are at 0 and 6, so the square appears at 3, which is pixel 80. The node itself is
  // far out of view at 100, and neither drawing nor the test for visibility may go by it.
  Scene::Root().AddChild("Skin", {100, 0, 0})->Add<SkinnedRenderer>(square, std::vector{Paint(Colors::red)}, bones);
  EXPECT_THAT(Picture()->GetPixel(80, 50), LooksLike(Colors::red));
}

TEST_F(DrawingTest, TheSkinnedPartsOfAFigureThatLookAlikeAreOneDrawAndLookAsTheyDoApart) {
  SunOverAFloor();
  const MaterialPtr red = Paint(Colors::red);
  const MaterialPtr green = Paint(Colors::green);
  const auto part = [&](const Vec3& at, float size) {
    const auto mesh = std::make_shared<Mesh>(*square);
    // The place and size are worked into the corners themselves, because the nodes that hold the
    // parts all stay at the origin.
    for (Vec3& corner : mesh->positions) corner = corner * size + at;
    mesh->bindPoses.assign(2, Mat4{1});
    mesh->boneWeights.assign(4, {{0, 1}, {0.5F, 0.5F}});
    return mesh;
  };
  const std::vector<MeshPtr> parts{part({-3, 0, -2}, 1), part({3, 0, -2}, 1), part({0, 3, -2}, 0.5F)};
  const std::vector<MaterialPtr> looks{red, red, green};
  // One figure has a skeleton for all its parts, on layer 1; the other, on layer 2, a skeleton of its own for each.
  const auto bones = [] {
    return std::vector{Scene::Root().AddChild("Still"), Scene::Root().AddChild("Moved", {0, 1, 0})};
  };
  std::vector<Ref<SkinnedRenderer>> renderers;
  const std::vector<Ref<Node>> shared = bones();
  for (const int layer : {1, 2}) {
    for (std::size_t index = 0; index < parts.size(); ++index) {
      const Ref<Node> holder = Scene::Root().AddChild("Part");
      holder->SetLayer(layer);
      renderers.push_back(
          holder->Add<SkinnedRenderer>(parts[index], std::vector{looks[index]}, layer == 1 ? shared : bones()));
    }
  }
  // The grey floor has as much green as red, so it does not pass.
  const auto reddish = [](const Color& color) { return color.r > 0.5F && color.g < 0.1F; };
  const auto drawn = [&](int layer) {
    // Layer 0 has the floor, so each figure is drawn over the same ground with the other one
    // hidden.
    camera->layers = MaskOf(0) | MaskOf(layer);
    const TexturePtr picture = Picture();
    return std::pair(picture, RenderStats::Last().draws);
  };

  const auto [joined, joinedDraws] = drawn(1);
  const auto [apart, apartDraws] = drawn(2);
  // Apart, the figure takes three draws for its colours and three for its shadow; joined, it takes
  // two and one. The floor adds the same to both.
  EXPECT_EQ(apartDraws - joinedDraws, 3) << "Red is one draw, and the shadow one for all three.";
  EXPECT_TRUE(reddish(joined->GetPixel(20, 50)));
  EXPECT_TRUE(std::ranges::equal(joined->Pixels(), apart->Pixels()));

  // The joined mesh follows the bones and a changed part, and leaves out a part that goes.
  for (Vec3& corner : parts[0]->positions) corner.y -= 3;
  parts[0]->Changed();
  for (const Ref<SkinnedRenderer>& renderer : renderers) renderer->bones[1]->SetLocalPosition({0, 2, 0});
  const auto [changed, changedDraws] = drawn(1);
  const auto [changedApart, changedApartDraws] = drawn(2);
  EXPECT_EQ(changedApartDraws - changedDraws, 3);
  EXPECT_FALSE(reddish(changed->GetPixel(20, 50)));
  EXPECT_TRUE(reddish(changed->GetPixel(20, 30)));
  EXPECT_TRUE(std::ranges::equal(changed->Pixels(), changedApart->Pixels()));

  renderers[1]->node->SetActive(false);
  // Places 1 and 4 are the second part of either figure, since each figure has three renderers in
  // a row. One red and one green part remain, so nothing is left to join but the shadow.
  renderers[4]->node->SetActive(false);
  const auto [fewer, fewerDraws] = drawn(1);
  const auto [fewerApart, fewerApartDraws] = drawn(2);
  EXPECT_EQ(fewerApartDraws - fewerDraws, 1) << "Only the shadow is joined now.";
  EXPECT_FALSE(reddish(fewer->GetPixel(80, 50)));
  EXPECT_TRUE(std::ranges::equal(fewer->Pixels(), fewerApart->Pixels()));
}

TEST_F(DrawingTest, AnImageIsCutByItsFillAndItsMaskAndFadedByItsGroup) {
  const Ref<Canvas> canvas = Canvas::Create("Canvas", Canvas::Mode::Overlay);
  canvas->referenceSize = {side, side};
  const Ref<Node> mask = UiRect::AddChild(canvas->node, "Mask")->Place(Anchor::bottom, {}, {side, 50}).node;
  mask->Add<RectMask>();
  mask->Add<CanvasGroup>()->opacity = 0.5F;
  const Ref<Image> image = UiRect::AddChild(mask, "Image")->Place(Anchor::bottom, {}, {side, side}).node->Add<Image>();
  // The fill leaves the left half of the image and the mask its lower half, so only the quarter
  // below 50 on both axes may be seen. The three points lie two or three pixels from those edges,
  // one inside and two outside.
  image->fill = Image::Fill::Horizontal;
  image->fillAmount = 0.5F;

  const TexturePtr picture = Picture();
  // White at half the group's opacity over the black background gives the middle grey.
  EXPECT_THAT(picture->GetPixel(48, 48), LooksLike(Color{0.5F, 0.5F, 0.5F, 1}));
  EXPECT_THAT(picture->GetPixel(52, 48), LooksLike(Colors::black));
  EXPECT_THAT(picture->GetPixel(48, 52), LooksLike(Colors::black));
}

TEST_F(DrawingTest, EveryScriptIsDrawnWithNoEmptyBox) {
  const Ref<Canvas> canvas = Canvas::Create("Canvas", Canvas::Mode::Overlay);
  canvas->referenceSize = {side, side};
  const Ref<Text> label = UiRect::AddChild(canvas->node, "Label")->node->Add<Text>("", 20, Colors::white);
  for (const char* text :
       {"Šaty ğış ễ", "Платье ђў", "Φόρεμα", "فستان جميل", "连衣裙 禮服", "ドレスを着る", "드레스"}) {
    label->text = text;
    const TexturePtr picture = Picture();
    EXPECT_EQ(label->Layout().missingGlyphs, 0) << text;
    // No missing glyph shows only that the font has the letters; the bright pixels show that they
    // also reach the screen.
    EXPECT_GT(std::ranges::count_if(picture->Pixels(), [](Color32 pixel) { return pixel.r > 128; }), 100) << text;
  }
  // A code point for private use, for which the fonts are expected to have no glyph. It shows that
  // missing ones are counted at all, without which the zeros above would prove nothing.
  label->text = "\U0010FFFD";
  EXPECT_EQ(label->Layout().missingGlyphs, 1);
}

TEST_F(DrawingTest, TextLooksTheSameOnceTheGlyphSheetHasGrown) {
  const Ref<Canvas> canvas = Canvas::Create("Canvas", Canvas::Mode::Overlay);
  canvas->referenceSize = {side, side};
  const Ref<Text> label = UiRect::AddChild(canvas->node, "Label")->node->Add<Text>("Sorvane", 20, Colors::white);
  const TexturePtr before = Picture();

  // Rounds the used rows up to a power of two: 300 become 512. The value thus changes only when
  // the rows in use pass such a step, which is where the sheet has to grow.
  const auto rowsHeld = [] { return std::bit_ceil(static_cast<unsigned>(GlyphAtlas::Shared().UsedRows())); };
  const unsigned rowsFirst = rowsHeld();
  std::u32string many;
  // New ideographs come forty at a time until the sheet has grown. The limit of 4000 ends the loop
  // after a hundred rounds if it never does, and the assertion below then reports it.
  for (char32_t ideograph = U'\u4E00'; rowsHeld() == rowsFirst && ideograph < U'\u4E00' + 4000; ideograph += 40) {
    many.clear();
    for (char32_t next = ideograph; next < ideograph + 40; ++next) many += next;
    label->text = EncodeUtf8(many);
    // Each batch is drawn, so that its glyphs are really put into the sheet.
    Picture();
  }
  ASSERT_GT(rowsHeld(), rowsFirst);

  label->text = "Sorvane";
  const TexturePtr after = Picture();
  // Without some bright pixels, two empty pictures would pass the comparison that follows.
  EXPECT_GT(std::ranges::count_if(after->Pixels(), [](Color32 pixel) { return pixel.r > 128; }), 50);
  // The label's glyphs now lie in a taller sheet, so places worked out for the old height would
  // pick the wrong rows and show here.
  EXPECT_TRUE(std::ranges::equal(before->Pixels(), after->Pixels()));
}

}  // namespace
}  // namespace sorvane
