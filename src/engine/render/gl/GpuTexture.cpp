#include "engine/render/gl/GpuTexture.h"

#include <array>
#include <bit>
#include <optional>

#include "engine/render/gl/Custody.h"
#include "engine/render/gl/Surface.h"

namespace sorvane::gl {
namespace {

struct GpuTexture final : GpuResource {
  std::array<std::optional<Name>, 2> byUse;
};

void Premultiply(std::span<Color32> pixels) {
  for (Color32& pixel : pixels) {
    const auto faded = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
    pixel = {faded(pixel.r), faded(pixel.g), faded(pixel.b), pixel.a};
  }
}

/// Shrinks a picture in place to half its size; each pixel becomes the mean of the four it covers.
void Halve(std::span<Color32> pixels, glm::ivec2& size) {
  const glm::ivec2 half = glm::max(size / 2, 1);
  const int right = size.x > 1 ? 1 : 0;
  const int up = size.y > 1 ? size.x : 0;
  Color32* target = pixels.data();
  for (int y = 0; y < half.y; ++y) {
    for (int x = 0; x < half.x; ++x) {
      // An odd size spreads its spare row or column over the picture, so that it does not drift.
      const Color32* first = &pixels[(y * size.y + half.y / 2) / half.y * size.x + (x * size.x + half.x / 2) / half.x];
      const auto mean = [&](std::uint8_t Color32::*channel) {
        return static_cast<std::uint8_t>(
            (first[0].*channel + first[right].*channel + first[up].*channel + first[up + right].*channel + 2) / 4);
      };
      *target++ = {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b), mean(&Color32::a)};
    }
  }
  size = half;
}

/// A software rasteriser pays for every texel that it blends. Interface art is never seen at a slant, so one level will
/// do.
GLint FilterFor(int levels, TextureUse use) {
  if (levels == 1) return GL_NEAREST;
  return use == TextureUse::Interface ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
}

/// Works on a copy, so a picture that is only ever drawn stays packed in memory. The smaller levels are made here: a
/// software rasteriser takes several times as long to draw them.
void UploadPixels(Texture texture, TextureUse use) {
  const bool forInterface = use == TextureUse::Interface;
  const std::span<Color32> pixels = texture.EditPixels();
  if (forInterface) Premultiply(pixels);

  glm::ivec2 size{texture.Width(), texture.Height()};
  const auto levels = static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))));
  glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
  for (int level = 0; level < levels; ++level) {
    if (level > 0) Halve(pixels, size);
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  }
  SetSampling(FilterFor(levels, use), texture.repeats && !forInterface ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

}  // namespace

void Bind(int unit, const Texture& texture, TextureUse use) {
  if (const auto* target = dynamic_cast<const RenderTexture*>(&texture)) {
    // One that nothing has drawn into yet shows as no texture does.
    BindTexture(unit, target->gpu.resource ? static_cast<GLuint>(Surface::Of(*target).flat.texture) : 0);
    return;
  }

  if (!texture.gpu.resource) texture.gpu.resource = std::make_unique<GpuTexture>();
  if (texture.uploadedWhileDrawn) Custody::Renderer().Drawn(texture.gpu);
  auto& copy = static_cast<GpuTexture&>(*texture.gpu.resource);
  std::optional<Name>& name = copy.byUse.at(static_cast<std::size_t>(use));
  const bool isNew = !name;
  if (isNew) name.emplace(Name::Kind::Texture);
  BindTexture(unit, *name);
  if (isNew) UploadPixels(texture, use);
}

}  // namespace sorvane::gl
