#pragma once

#include "engine/render/Texture.h"

namespace sorvane {

/// A picture that cameras draw into, with smoothed edges. Materials and images can show it; its pixels live on the
/// graphics card and are read with `Read`.
class RenderTexture final : public Texture {
 public:
  RenderTexture(int width, int height) : Texture(width, height, WithoutPixels{}) {}

  /// Exactly what was drawn: an edge pixel's colour is mixed with the clear colour, and so is its alpha.
  TexturePtr Read() const;
  void Clear(const Color& color) const;
};

}  // namespace sorvane
