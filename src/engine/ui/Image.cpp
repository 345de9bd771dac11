/*
 * Turns a sprite, a fill and an area into textured geometry. `Build` settles the texture, its
 * coordinates and the shown area, then takes one of three paths: triangles around the centre for a
 * radial fill, nine quads for a sprite with a border, or a single picture. A radial fill takes no
 * account of the border.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiMesh.h"

namespace sorvane {
namespace {

Rect WithAspectOf(const Vec2& shape, const Rect& area) {
  const Vec2 room = area.Size() / shape;
  // The smaller ratio keeps both sides inside: a 2x1 shape in a 100x100 area has ratios 50 and
  // 100, and becomes 100x50 around the same centre.
  const Vec2 half = shape * (std::min(room.x, room.y) / 2);
  return {area.Center() - half, area.Center() + half};
}

void AddSlices(UiMesh& mesh, const Sprite& sprite, const Rect& area, const Rect& uv, const Color& color) {
  const Vec2 low{sprite.border.left, sprite.border.bottom};
  const Vec2 high{sprite.border.right, sprite.border.top};

  // Corners that do not fit shrink together, and so stay round.
  const Vec2 room = area.Size() / glm::max(low + high, Vec2{pointTolerance});
  // Two borders of 10 texels in an area 10 wide leave a room of 0.5, so each corner is at most 5
  // wide. The texture cuts below do not use this scale, so a shrunken corner still shows its whole
  // picture.
  const float scale = std::min({1 / sprite.pixelsPerUnit, room.x, room.y});
  const Vec2 texel = uv.Size() / sprite.area.Size();
  const std::array cuts = {area.min, area.min + low * scale, area.max - high * scale, area.max};
  const std::array uvCuts = {uv.min, uv.min + low * texel, uv.max - high * texel, uv.max};

  for (std::size_t y = 0; y < 3; ++y) {
    for (std::size_t x = 0; x < 3; ++x) {
      mesh.AddPicture(*sprite.texture, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                      {{uvCuts[x].x, uvCuts[y].y}, {uvCuts[x + 1].x, uvCuts[y + 1].y}}, color);
    }
  }
}

void AddSector(UiMesh& mesh, const Texture& texture, const Rect& area, const Rect& uv, const Color& color,
               float share) {
  // Where a hand that has turned that far from twelve o'clock meets the rim of the unit square.
  const auto onRim = [](float degrees) {
    const Vec2 hand{std::sin(Radians(degrees)), std::cos(Radians(degrees))};
    // Dividing by the larger part stretches the hand to the rim: 45 degrees lands on the corner
    // (1, 1), and 90 degrees on (1, 0.5).
    return hand / std::max(std::abs(hand.x), std::abs(hand.y)) * 0.5F + 0.5F;
  };
  const auto within = [](const Rect& rect, const Vec2& from, const Vec2& to) {
    return std::array{rect.Center(), rect.min + rect.Size() * from, rect.min + rect.Size() * to};
  };
  // Steps of an eighth put a vertex on every corner passed, which a longer triangle would cut off.
  // A share of 0.3 is 108 degrees, drawn as 0 to 45, 45 to 90 and 90 to 108.
  constexpr float eighth = 45;
  for (int step = 0; static_cast<float>(step) * eighth < share * 360; ++step) {
    const float start = static_cast<float>(step) * eighth;
    const Vec2 from = onRim(start);
    const Vec2 to = onRim(std::min(start + eighth, share * 360));
    mesh.AddTriangle(texture, within(area, from, to), within(uv, from, to), color);
  }
}

}  // namespace

void Image::Build(UiMesh& mesh, const Rect& area) const {
  const bool plain = !sprite || !sprite->texture;
  const Texture& texture = plain ? *Texture::White() : *sprite->texture;
  const Vec2 pixels{texture.Width(), texture.Height()};
  Rect uv = plain ? Rect{{0, 0}, {1, 1}} : Rect{sprite->area.min / pixels, sprite->area.max / pixels};
  Rect shown = keepsAspect && !plain ? WithAspectOf(sprite->area.Size(), area) : area;

  const float share = fill == Fill::Whole ? 1 : Clamp01(fillAmount);
  if (fill == Fill::Radial) {
    AddSector(mesh, texture, shown, uv, color, share);
    return;
  }
  const int axis = fill == Fill::Vertical ? 1 : 0;
  // A whole fill has a share of 1 and keeps its full width here.
  shown.max[axis] = Lerp(shown.min[axis], shown.max[axis], share);
  if (shown.Empty()) return;

  const Insets border = plain ? Insets{} : sprite->border;
  if (border.left + border.right + border.bottom + border.top > 0) {
    AddSlices(mesh, *sprite, shown, uv, color);
    return;
  }
  // Cut by the same share as the area, so that a partial fill uncovers the picture instead of
  // squeezing it.
  uv.max[axis] = Lerp(uv.min[axis], uv.max[axis], share);
  mesh.AddPicture(texture, shown, uv, color);
}

}  // namespace sorvane
