/*
 * Pictures people and clothes on a transparent ground and lays the results out on sheets. Outfits
 * are read from the clothes catalogue and are either put on a person or sewn to a skeleton. A
 * model is hung below the catwalk's floor, shot at twice the wanted size, reduced, and cleared
 * away before the next one.
 */
#include "Catwalk.h"

#include <algorithm>

#include "content/Palette.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Xml.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sun.h"

namespace sorvane {
namespace {

/// Halves a picture that was drawn over clear black, and takes that black out of its edges.
TexturePtr Reduced(const Texture& large) {
  auto small = std::make_shared<Texture>(large.Width() / 2, large.Height() / 2);
  for (int y = 0; y < small->Height(); ++y) {
    for (int x = 0; x < small->Width(); ++x) {
      const Color sum = large.GetPixel(2 * x, 2 * y) + large.GetPixel(2 * x + 1, 2 * y) +
                        large.GetPixel(2 * x, 2 * y + 1) + large.GetPixel(2 * x + 1, 2 * y + 1);
      // Dividing by the summed alpha restores the colour that the black had darkened. With two
      // opaque red pixels and two clear ones the sum is (2, 0, 0, 2), which gives full red at
      // alpha 0.5. Wholly clear pixels would divide by zero and take a fixed colour instead.
      small->SetPixel(x, y, sum.a > 0 ? (sum * (1 / sum.a)).WithAlpha(sum.a / 4) : Palette::blush.WithAlpha(0));
    }
  }
  return small;
}

}  // namespace

std::vector<Outfit> Outfit::All() {
  const XmlElement catalogue = XmlElement::Parse(Resources::LoadText("XML/ClothOrders").value());
  std::vector<Outfit> outfits;
  for (const XmlElement& order : catalogue.Child("Category").children) {
    Outfit& outfit = outfits.emplace_back(Outfit{order.Int("id")});
    for (const XmlElement& part : order.Child("Design").children) {
      outfit.parts.push_back({GarmentNamed(part.String("nameOfModel")), part.String("nameOfDiffuseTex")});
    }
  }
  return outfits;
}

Outfit Outfit::WithId(int id) {
  const std::vector<Outfit> all = All();
  // For an unknown id the index equals the size, so `at` throws.
  return all.at(std::ranges::find(all, id, &Outfit::id) - all.begin());
}

void Outfit::PutOn(const Person& person) const {
  for (const Part& part : parts) Wear(person, part.garment, part.texture);
}

void Outfit::Sew(const Skeleton& skeleton, Detail detail) const {
  for (const auto& [garment, texture] : parts) {
    skeleton.AddPart(garment.name, garment.cloth(detail).ToMesh(garment.name), {ClothMaterial(garment, texture)});
  }
}

Catwalk::Catwalk()
    : floor(Node::Create("Catwalk")), light(Node::Create("Sun")), camera(Node::Create("Camera")->Add<Camera>()) {
  light->Add<Sun>();
  // The camera stays off and draws just when Shoot calls Render.
  camera->SetEnabled(false);
  camera->fieldOfView = 20;
  camera->nearPlane = 2;
  camera->clearColor = Colors::clear;
}

TexturePtr Catwalk::Shoot(const View& view, int width, int height) const {
  // The light turns with the camera, 30 degrees to its side, so the shading is alike at every yaw.
  light->SetLocalEuler({38, 210 + view.yaw, 0});
  camera->node->SetLocalEuler({view.pitch, 180 + view.yaw, 0});
  // The distance at which `height` fills the field of view: for 21.5 and 20 degrees, 10.75 /
  // tan(10°), about 61.
  const float away = view.height / 2 / std::tan(Radians(camera->fieldOfView / 2));
  camera->node->SetPosition(view.middle - camera->node->Forward() * away);
  camera->target = std::make_shared<RenderTexture>(2 * width, 2 * height);
  camera->Render();
  return Reduced(*camera->target->Read());
}

void Catwalk::Clear() const {
  for (const Ref<Node>& model : floor->Children()) model->DestroyNow();
}

TexturePtr ContactSheet(const std::vector<TexturePtr>& pictures, int columns) {
  const int width = pictures.front()->Width();
  const int height = pictures.front()->Height();
  // Rounds up, so 9 pictures in 4 columns take 3 rows.
  const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
  auto sheet = std::make_shared<Texture>(width * columns, height * rows, Color32::From(Palette::cream));
  for (int index = 0; index < std::ssize(pictures); ++index) {
    for (int y = 0; y < height; ++y) {
      const float up = static_cast<float>(y) / static_cast<float>(height);
      const Color ground = Lerp(Color::Hex(0xE3CBDD), Color::Hex(0xDDEEF6), up);
      for (int x = 0; x < width; ++x) {
        const Color pixel = pictures[index]->GetPixel(x, y);
        // Rows of pixels count from the bottom, so the first picture goes into the highest row.
        sheet->SetPixel(index % columns * width + x, (rows - 1 - index / columns) * height + y,
                        Lerp(ground, pixel.WithAlpha(1), pixel.a));
      }
    }
  }
  return sheet;
}

}  // namespace sorvane
