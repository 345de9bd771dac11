/*
 * Puts shapes into the scene as child nodes with a renderer, and makes the plain materials that go
 * with them. Most of it is a thin layer over `Node` and `Material`. Ground shadows do more: their
 * meshes are kept in a table for the whole run and shared by things of similar size, while each
 * node has its own scale.
 */
#include "content/shapes/Models.h"

#include <map>

#include "content/shapes/Shapes.h"
#include "core/Layers.h"
#include "engine/render/Renderer.h"

namespace sorvane {
namespace {

constexpr float shadeBlur = 1.7F;

// The blur lies half inside and half outside the extent. For 12 by 6 the full shade covers 8.6 by
// 2.6, and the rim fades to nothing at 15.4 by 9.4. The rim's `uv.y` runs from 0 outside to 1
// inside, where its strength meets that of the patch.
Shape GroundShade(const Vec2& extent) {
  constexpr float strength = 0.55F;
  const Vec2 core = extent - 2 * shadeBlur;
  const float corner = std::min(core.x, core.y) * 0.4F;
  const Outline inner = Outlines::RoundedRectangle(core, corner);
  const Outline outer = Outlines::RoundedRectangle(core + 4 * shadeBlur, corner + 2 * shadeBlur);

  const Shape rim = Shapes::Loft({Outlines::Level(outer), Outlines::Level(inner)}).Paint([](const Vertex& vertex) {
    return Colors::white.WithAlpha(vertex.uv.y * strength);
  });
  return rim + Shapes::Patch(inner).Paint(Colors::white.WithAlpha(strength));
}

}  // namespace

Ref<Node> AddMesh(const Ref<Node>& parent, std::string name, MeshPtr mesh, std::vector<MaterialPtr> materials) {
  Ref<Node> node = parent->AddChild(std::move(name));
  node->Add<MeshRenderer>(std::move(mesh), std::move(materials));
  return node;
}

Ref<Node> AddMesh(const Ref<Node>& parent, std::string name, const Shape& shape, MaterialPtr material) {
  // The mesh is made first, since the name is moved away in the next statement.
  MeshPtr mesh = shape.ToMesh(name);
  return AddMesh(parent, std::move(name), std::move(mesh), {std::move(material)});
}

Ref<Node> AddMarker(const Ref<Node>& parent, std::string name, const Vec3& at, float yaw) {
  Ref<Node> marker = parent->AddChild(std::move(name), at);
  marker->SetLocalEuler({0, yaw, 0});
  return marker;
}

MaterialPtr SceneryMaterial(std::string name) { return Material::Make(std::move(name), "Scenery"); }

MaterialPtr GlassMaterial() { return Material::Make("Glass", "Glass"); }

Shape Pane(Shape shape) { return shape.ProjectUv({1, 0, 1}, worldUp); }

Ref<Node> AddGroundShadow(const Ref<Node>& parent, const Bounds& of, float y) {
  // Things of about one size share a mesh, stretched to fit, so that their shade is drawn in one go.
  constexpr float sizeStep = 6;
  static std::map<std::pair<float, float>, MeshPtr> meshes;
  // Keeps tiny things at 4.4 or more, so that a core is left inside the blur.
  const Vec2 extent = glm::max(Vec2{of.Size().x, of.Size().z}, 2 * shadeBlur + 1);
  // Rounds to whole steps, so the keys compare exactly: 8 shares the mesh for 6, and 10 the one
  // for 12.
  const Vec2 rounded = glm::max(glm::round(extent / sizeStep), 1.0F) * sizeStep;
  MeshPtr& mesh = meshes[{rounded.x, rounded.y}];
  if (!mesh) mesh = GroundShade(rounded).ToMesh("Shadow");

  // The blur outside the extent counts too: a width of 8 on the mesh for 6 gives 11.4 / 9.4, a
  // stretch of about 1.21.
  const Vec2 stretch = (extent + 2 * shadeBlur) / (rounded + 2 * shadeBlur);
  Ref<Node> shadow = AddMesh(parent, "Shadow", mesh, {Material::Make("Shade", "Shade")});
  shadow->SetLocalPosition({of.Center().x, y, of.Center().z});
  shadow->SetLocalScale({stretch.x, 1, stretch.y});
  shadow->SetLayer(Layers::standard);
  return shadow;
}

}  // namespace sorvane
