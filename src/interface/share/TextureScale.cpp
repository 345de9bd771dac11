/*
 * Works out the new pixels in a separate buffer, with the rows split over threads, and replaces
 * the texture's contents only when all are done. `Bilinear` and `Point` differ in the sampler they
 * hand to `Resample`. Several threads call it at once, so it must only read.
 */
#include "interface/share/TextureScale.h"

#include <algorithm>
#include <thread>

#include "engine/platform/Screen.h"

namespace sorvane::TextureScale {
namespace {

/// Gives the texture a new size, with `sample(x, y)` as each new pixel.
template <class Sampler>
void Resample(Texture& texture, int newWidth, int newHeight, const Sampler& sample) {
  if (newWidth < 1 || newHeight < 1) return;

  std::vector<Color32> newColors(static_cast<std::size_t>(newWidth) * newHeight);
  const auto fillRows = [&](int start, int end) {
    for (int y = start; y < end; ++y) {
      for (int x = 0; x < newWidth; ++x) {
        newColors[static_cast<std::size_t>(y) * newWidth + x] = Color32::From(sample(x, y));
      }
    }
  };

  // At most one thread per row, so no slice is empty. The check above keeps the upper limit at 1
  // or more, as `clamp` needs.
  const int cores = std::clamp(System::ProcessorCount(), 1, newHeight);
  const int slice = newHeight / cores;
  std::vector<std::jthread> workers;
  for (int core = 0; core < cores - 1; ++core) workers.emplace_back(fillRows, slice * core, slice * (core + 1));
  // The calling thread takes the last slice and the remainder: with 10 rows and 4 cores, the
  // workers fill rows 0 to 5 and this call 6 to 9.
  fillRows(slice * (cores - 1), newHeight);
  // Destroying a `jthread` joins it. This must come before the buffer is moved and the texture
  // being sampled is replaced.
  workers.clear();

  texture.Replace(newWidth, newHeight, std::move(newColors));
}

}  // namespace

void Bilinear(Texture& texture, int newWidth, int newHeight) {
  // The 1 taken off leaves room for the neighbour at `corner + 1`: from 5 pixels to 8, the last x
  // is 7 * 0.5 = 3.5, which blends pixels 3 and 4.
  const Vec2 ratio = Vec2(texture.Width() - 1, texture.Height() - 1) / Vec2(newWidth, newHeight);
  Resample(texture, newWidth, newHeight, [&](int x, int y) {
    const Vec2 at = Vec2(x, y) * ratio;
    const glm::ivec2 corner(at);
    const Vec2 fraction = at - Vec2(corner);
    const auto along = [&](int row) {
      return Lerp(texture.GetPixel(corner.x, row), texture.GetPixel(corner.x + 1, row), fraction.x);
    };
    return Lerp(along(corner.y), along(corner.y + 1), fraction.y);
  });
}

void Point(Texture& texture, int newWidth, int newHeight) {
  const Vec2 ratio = Vec2(texture.Width(), texture.Height()) / Vec2(newWidth, newHeight);
  Resample(texture, newWidth, newHeight, [&](int x, int y) {
    // Rounds down: from 4 pixels to 8, x 7 gives 3.5 and reads pixel 3.
    const glm::ivec2 nearest(Vec2(x, y) * ratio);
    return texture.GetPixel(nearest.x, nearest.y);
  });
}

}  // namespace sorvane::TextureScale
