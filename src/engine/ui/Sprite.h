#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/render/Texture.h"

namespace sorvane {

struct Sprite;
using SpritePtr = std::shared_ptr<Sprite>;

/// A part of a texture, for an image to show.
struct Sprite {
  std::string name;
  TexturePtr texture;
  Rect area;                ///< In pixels.
  Insets border;            ///< In pixels: the rim that keeps its size when an image is sliced.
  float pixelsPerUnit = 1;  ///< 2 for art baked at twice its size on the canvas.

  /// The whole texture, under its name; null for no texture.
  static SpritePtr Of(TexturePtr texture, const Insets& border = {}, float pixelsPerUnit = 1);

  /// The whole of a texture resource, named after its file; null when it is missing.
  static SpritePtr Load(std::string_view path, const Insets& border = {}, float pixelsPerUnit = 1);
};

}  // namespace sorvane
