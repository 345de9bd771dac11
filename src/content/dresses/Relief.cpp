/*
 * Paints the normal and occlusion maps of a dress part from its height function. Both maps go
 * through Paint(), which visits the texels and turns each into the part's own u and v; Chart() is
 * the inverse, for placing vertices on the maps.
 */
#include "content/dresses/Relief.h"

#include "content/people/Profile.h"

namespace sorvane {
namespace {

/// A part's v covers this stretch of its maps; what lies above is left plain for the trimmings.
constexpr float chartBottom = 0.03F;
constexpr float chartTop = 0.88F;
// Painting goes on a little past chartTop, so that filtering at the part's upper edge finds cloth
// and not the plain color.
constexpr float plainFrom = 0.92F;

/// Cloth this far below its surroundings is as dark as it gets.
constexpr float darkestDepth = 0.07F;

float Light(const Relief& relief, const Vec2& at) {
  // A depth of 0.035 gives 0.85, and 0.07 or more gives 0.7. Raised cloth stays at 1.
  return 1 - 0.3F * Clamp01(-relief.height(at.x, at.y) / darkestDepth);
}

TexturePtr Paint(int width, const Color& plain, const std::function<Color(const Vec2&)>& colorAt) {
  auto map = std::make_shared<Texture>(width, width / 2, Color32::From(plain));
  for (int y = 0; y < map->Height(); ++y) {
    const float up = (static_cast<float>(y) + 0.5F) / static_cast<float>(map->Height());
    // At a width of 512 the map has 256 rows, and the 20 from row 236 up keep the plain color.
    for (int x = 0; x < width && up < plainFrom; ++x) {
      const float u = (static_cast<float>(x) + 0.5F) / static_cast<float>(width);
      map->SetPixel(x, y, colorAt({u, InverseLerp(chartBottom, chartTop, up)}));
    }
  }
  return map;
}

}  // namespace

Vec2 Relief::Chart(float u, float v) { return {u, Lerp(chartBottom, chartTop, v)}; }

TexturePtr Relief::NormalMap(int width) const {
  const float step = 0.75F / static_cast<float>(width);
  return Paint(width, {0.5F, 0.5F, 1, 1}, [&](const Vec2& at) {
    const Vec2 rise{height(at.x + step, at.y) - height(at.x - step, at.y),
                    height(at.x, at.y + step) - height(at.x, at.y - step)};
    // Dividing by `size` turns the rise per u or v into a slope on the body. Flat cloth encodes as
    // 0.5, 0.5, 1, the same as the plain color.
    const Vec3 normal = Normalized(Vec3{-rise / (2 * step * size), 1});
    return Color::FromVec4({normal * 0.5F + 0.5F, Light(*this, at)});
  });
}

TexturePtr Relief::OcclusionMap(int width) const {
  return Paint(width, Colors::white,
               [this](const Vec2& at) { return (Colors::white * Light(*this, at)).WithAlpha(1); });
}

float Gathers(float u, float v, float count) {
  // The waves go round a whole number of times, so the folds meet where u = 1 joins u = 0. `count`
  // must be whole too.
  const float wander = 70 * Sine(360 * 5 * u + 110 * v) + 45 * Sine(360 * 9 * u - 170 * v);
  return Sine(360 * count * u + wander) * (0.75F + 0.25F * Sine(360 * 7 * u + 40));
}

float Seam(float distance, float width) { return -Hump(distance, width); }

}  // namespace sorvane
