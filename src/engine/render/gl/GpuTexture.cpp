#include "engine/render/gl/GpuTexture.h"

#include <array>
#include <optional>

#include "engine/render/gl/Surface.h"

namespace sorvane::gl {
namespace {

struct GpuTexture final : GpuResource {
  std::array<std::optional<Name>, 2> byUse;
};

std::vector<Color32> Premultiplied(std::span<const Color32> pixels) {
  std::vector<Color32> result(pixels.begin(), pixels.end());
  for (Color32& pixel : result) {
    const auto faded = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
    pixel = {faded(pixel.r), faded(pixel.g), faded(pixel.b), pixel.a};
  }
  return result;
}

void UploadPixels(const Texture& texture, TextureUse use) {
  const bool forInterface = use == TextureUse::Interface;
  const std::vector<Color32> converted = forInterface ? Premultiplied(texture.Pixels()) : std::vector<Color32>{};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               forInterface ? converted.data() : texture.Pixels().data());
  glGenerateMipmap(GL_TEXTURE_2D);
  SetSampling(GL_LINEAR_MIPMAP_LINEAR, texture.repeats && !forInterface ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

}  // namespace

void Bind(int unit, const Texture& texture, TextureUse use) {
  if (const auto* target = dynamic_cast<const RenderTexture*>(&texture)) {
    // One that nothing has drawn into yet shows as no texture does.
    BindTexture(unit, target->gpu.resource ? static_cast<GLuint>(Surface::Of(*target).flat.texture) : 0);
    return;
  }

  if (!texture.gpu.resource) texture.gpu.resource = std::make_unique<GpuTexture>();
  std::optional<Name>& name = static_cast<GpuTexture&>(*texture.gpu.resource).byUse.at(static_cast<std::size_t>(use));
  const bool isNew = !name;
  if (isNew) name.emplace(Name::Kind::Texture);
  BindTexture(unit, *name);
  if (isNew) UploadPixels(texture, use);
}

}  // namespace sorvane::gl
