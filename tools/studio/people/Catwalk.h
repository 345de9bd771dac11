#pragma once

#include <string>
#include <vector>

#include "content/people/Physique.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

namespace sorvane {

/// An order of the clothes catalogue, as far as it is seen.
struct Outfit {
  struct Part {
    const Garment& garment;
    std::string texture;
  };

  int id = 0;
  std::vector<Part> parts;

  /// The dresses, then the everyday outfits.
  static std::vector<Outfit> All();
  static Outfit WithId(int id);

  void PutOn(const Person& person) const;
  /// Without a body's skin, at any level of detail.
  void Sew(const Skeleton& skeleton, Detail detail) const;
};

/// A light and a camera for looking at people, who face the camera at a yaw of 0.
class Catwalk {
 public:
  struct View {
    Vec3 middle{0, 9.8F, 0};
    float height = 21.5F;  ///< Of what is seen there.
    float yaw = 0;
    float pitch = 6;
  };

  Catwalk();

  /// On a transparent ground.
  TexturePtr Shoot(const View& view, int width, int height) const;

  /// Everything on it goes with `Clear`.
  const Ref<Node>& Floor() const { return floor; }
  void Clear() const;

 private:
  Ref<Node> floor;
  Ref<Node> light;
  Ref<Camera> camera;
};

/// Pictures of one size side by side, on a soft ground.
TexturePtr ContactSheet(const std::vector<TexturePtr>& pictures, int columns);

}  // namespace sorvane
