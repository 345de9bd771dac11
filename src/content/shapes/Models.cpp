#include "content/shapes/Models.h"

#include "content/shapes/Shapes.h"
#include "core/Layers.h"
#include "engine/render/Renderer.h"

namespace sorvane {

Ref<Node> AddMesh(const Ref<Node>& parent, std::string name, MeshPtr mesh, std::vector<MaterialPtr> materials) {
  Ref<Node> node = parent->AddChild(std::move(name));
  node->Add<MeshRenderer>(std::move(mesh), std::move(materials));
  return node;
}

Ref<Node> AddMesh(const Ref<Node>& parent, std::string name, const Shape& shape, MaterialPtr material) {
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
  constexpr float blur = 1.7F;
  constexpr float strength = 0.55F;
  const Vec2 core = glm::max(Vec2{of.Size().x, of.Size().z} - 2 * blur, Vec2{1});
  const float corner = std::min(core.x, core.y) * 0.4F;
  const Outline inner = Outlines::RoundedRectangle(core, corner);
  const Outline outer = Outlines::RoundedRectangle(core + 4 * blur, corner + 2 * blur);

  Shape shade = Shapes::Loft({Outlines::Level(outer), Outlines::Level(inner)}).Paint([](const Vertex& vertex) {
    return Colors::white.WithAlpha(vertex.uv.y * strength);
  });
  shade += Shapes::Patch(inner).Paint(Colors::white.WithAlpha(strength));
  shade.Move({of.Center().x, y, of.Center().z});

  Ref<Node> shadow = AddMesh(parent, "Shadow", shade, Material::Make("Shade", "Shade"));
  shadow->SetLayer(Layers::standard);
  return shadow;
}

}  // namespace sorvane
