/*
 * Makes the four materials that furniture meshes are drawn with, new ones on each call.
 */
#include "content/furniture/Finishes.h"

namespace sorvane::Finishes {
namespace {

MaterialPtr Finish(std::string name, const Color& color, float specular) {
  MaterialPtr material = Material::Make(std::move(name), "ElementShader");
  material->SetColor("_Color", color);
  material->SetFloat("_Specular", specular);
  return material;
}

}  // namespace

// The order matters: callers take Main and Accent by index and Detail as the last.
std::vector<MaterialPtr> Materials() {
  return {Finish("Main", Palette::cream, 0.1F), Finish("Accent", Palette::rose, 0.1F),
          Finish("Metal", Palette::gold, 0.9F), Finish("Detail", Colors::white, 0.1F)};
}

}  // namespace sorvane::Finishes
