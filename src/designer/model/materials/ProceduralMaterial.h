#pragma once

#include <array>

#include "engine/platform/Background.h"
#include "engine/render/Texture.h"

namespace sorvane::Kestrova {

/// Prints a pattern in the background. Its inputs keep their values from one rebuild to the next.
class ProceduralMaterial {
 public:
  TexturePtr pattern;
  Vec2 patternTiling{1};
  std::array<Color, 3> colors{};  ///< For the channel map's red, green and blue.

  void RebuildTextures();
  bool IsProcessing() const { return print.Started() && !print.Done(); }

  /// Of the last rebuild; waits for it when it is still under way.
  TexturePtr GeneratedTexture() const { return print.Started() ? print.Result() : nullptr; }

 private:
  Pending<TexturePtr> print;
};

}  // namespace sorvane::Kestrova
