#pragma once

#include <functional>

#include "engine/render/Texture.h"

namespace sorvane {

/// The fine shape of a dress part, such as gathers, pleats and seams, which its normal and occlusion maps carry.
struct Relief {
  /// The height of the cloth at u around the part and v along it.
  std::function<float(float u, float v)> height = [](float /*u*/, float /*v*/) { return 0.0F; };
  /// About how long u and v are on the body.
  Vec2 size{7, 4};

  /// Where a point of the part lies on the maps.
  static Vec2 Chart(float u, float v);

  /// Its alpha holds the occlusion too, for the shop, which loads no other map.
  TexturePtr NormalMap(int width) const;
  TexturePtr OcclusionMap(int width) const;
};

/// Soft, uneven folds along v, `count` of them around, between -1 and 1.
float Gathers(float u, float v, float count);

/// A groove 1 deep where `distance` is 0.
float Seam(float distance, float width);

}  // namespace sorvane
