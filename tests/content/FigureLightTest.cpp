#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sun.h"
#include "support/EngineTest.h"

namespace sorvane {
namespace {

constexpr int side = 200;

/// A sun from 45 degrees to the right, and a camera that looks along +z at a square of ten units about the origin, seen
/// from so far that the shadow map's texels are a few pixels wide. The upper half of the square is a figure's skin,
/// the lower half a plain surface, and a caster's shadow edge runs down the middle of both.
class FigureLightTest : public EngineTest {
 protected:
  FigureLightTest() {
    constexpr float reach = 500;
    Screen::Resize(side, side);
    const Ref<Camera> camera = Scene::Root().AddChild("Camera", {0, 0, -50})->Add<Camera>();
    camera->orthographic = true;
    camera->farPlane = 1000;
    const Ref<Sun> sun = Node::Create("Sun")->Add<Sun>();
    sun->node->SetEuler({0, 45, 0});
    sun->shadowBounds = {Vec3{-reach}, Vec3{reach}};

    Half("Skin", Material::Make("Skin", "Skin"), 2.5F);
    const MaterialPtr plain = Material::Make("Plain", "Lit");
    plain->SetColor("_Color", Color::Hex(0xF5C4A3));
    Half("Plain", plain, -2.5F);
    // Out of sight and well before the surface, as whatever shades a figure must stand; its shadow covers the left
    // half.
    const Ref<Node> caster = Scene::Root().AddChild("Caster", {-30, 0, -25});
    caster->Add<MeshRenderer>(square, Material::Make("Caster", "Lit"));
    caster->SetLocalScale({5, 10, 1});
  }

  void Half(std::string name, const MaterialPtr& material, float height) const {
    const Ref<Node> half = Scene::Root().AddChild(std::move(name), {0, height, 0});
    half->Add<MeshRenderer>(square, material);
    half->SetLocalScale({5, 2.5F, 1});
  }

  /// The pixels of a row that lie between its sunlit and its shaded brightness, by more than a fifth of the way.
  static int EdgeWidth(const Texture& picture, int row) {
    const auto brightness = [&](int x) { return picture.GetPixel(x, row).g; };
    const float shaded = brightness(10);
    const float lit = brightness(side - 10);
    int between = 0;
    for (int x = 0; x < side; ++x) {
      const float way = (brightness(x) - shaded) / (lit - shaded);
      between += way > 0.2F && way < 0.8F;
    }
    EXPECT_GT(lit, shaded + 0.1F) << "row " << row;
    return between;
  }

  MeshPtr square = [] {
    auto mesh = std::make_shared<Mesh>();
    mesh->positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    mesh->normals.assign(4, -worldForward);
    mesh->subMeshes = {{0, 1, 2, 0, 2, 3}};
    return mesh;
  }();
};

// Close to a figure one texel of the map covers several pixels, and a shadow that steps from texel to texel shows as a
// jagged band across her legs.
TEST_F(FigureLightTest, AShadowsEdgeAcrossAFigureBlendsOverSeveralTexels) {
  Frames(2);
  const TexturePtr picture = Screen::ReadPixels(0, 0, side, side);
  const int plain = EdgeWidth(*picture, side / 4);
  const int figure = EdgeWidth(*picture, side * 3 / 4);
  EXPECT_GE(plain, 2) << "A plain surface's edge blends over one texel, which is a few pixels wide here.";
  EXPECT_GE(figure, 2 * plain);
}

}  // namespace
}  // namespace sorvane
