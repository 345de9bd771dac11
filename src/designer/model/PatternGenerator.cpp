/*
 * Computes a print pixel by pixel. GeneratePattern finds which rectangle of the map a pixel covers
 * and how finely to sample it, MeanChannels averages that rectangle, and Mix uses the averages as
 * weights for the three colours.
 */
#include "designer/model/PatternGenerator.h"

#include <algorithm>
#include <cmath>

namespace sorvane::Kestrova {
namespace {

constexpr int maxSamplesAcross = 4;

/// The mean of the map's channels over a rectangle, so that a map that is shrunk keeps smooth edges.
Vec3 MeanChannels(const Texture& map, const Vec2& corner, const Vec2& extent, int samplesAcross) {
  Vec3 sum;
  for (int row = 0; row < samplesAcross; ++row) {
    for (int column = 0; column < samplesAcross; ++column) {
      const Vec2 within = (Vec2(column, row) + 0.5F) / static_cast<float>(samplesAcross);
      sum += Vec3(map.Sample(corner + within * extent).ToVec4());
    }
  }
  return sum / static_cast<float>(samplesAcross * samplesAcross);
}

Color Mix(const std::array<Color, 3>& colors, const Vec3& shares) {
  const float total = shares.x + shares.y + shares.z;
  // Where the map is black there is nothing to divide by, so the first colour fills in. Otherwise
  // the weights are scaled to sum to one: shares 0.2, 0 and 0.6 give a quarter of the first colour
  // and three quarters of the third.
  if (total <= 0) return colors[0];
  return (colors[0] * shares.x + colors[1] * shares.y + colors[2] * shares.z) * (1 / total);
}

}  // namespace

TexturePtr GeneratePattern(const Texture* channelMap, const Vec2& tiling, const std::array<Color, 3>& colors,
                           int size) {
  auto print = std::make_shared<Texture>(size, size, Color32::From(colors[0]));
  if (!channelMap) return print;

  const Vec2 pixel = tiling / static_cast<float>(size);
  const float texelsInPixel = std::max(pixel.x, pixel.y) * static_cast<float>(channelMap->Width());
  // One sample per two texels each way: a map 1024 wide, tiled 4 times on 512 pixels, has 8 texels
  // per pixel and takes 4 samples across.
  const int samplesAcross = std::clamp(static_cast<int>(std::ceil(texelsInPixel / 2)), 1, maxSamplesAcross);
  auto next = print->EditPixels().begin();
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      *next++ = Color32::From(Mix(colors, MeanChannels(*channelMap, Vec2(x, y) * pixel, pixel, samplesAcross)));
    }
  }
  return print;
}

}  // namespace sorvane::Kestrova
