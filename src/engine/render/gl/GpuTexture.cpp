#include "engine/render/gl/GpuTexture.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <deque>
#include <optional>
#include <string>

#include "engine/platform/Background.h"

#include "engine/render/gl/Custody.h"
#include "engine/render/gl/Surface.h"

namespace sorvane::gl {
namespace {

struct GpuTexture final : GpuResource {
  std::array<std::optional<Name>, 2> byUse;
  bool unboundWhenPrepared = false;
};

void Premultiply(std::span<Color32> pixels) {
  for (Color32& pixel : pixels) {
    const auto faded = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
    pixel = {faded(pixel.r), faded(pixel.g), faded(pixel.b), pixel.a};
  }
}

/// Shrinks a picture to half its size, into `to`; each pixel becomes the mean of the four it covers.
void Halve(const Color32* from, glm::ivec2& size, Color32* to) {
  const glm::ivec2 half = glm::max(size / 2, 1);
  const int right = size.x > 1 ? 1 : 0;
  const int up = size.y > 1 ? size.x : 0;
  for (int y = 0; y < half.y; ++y) {
    for (int x = 0; x < half.x; ++x) {
      // An odd size spreads its spare row or column over the picture, so that it does not drift.
      const Color32* first = &from[(y * size.y + half.y / 2) / half.y * size.x + (x * size.x + half.x / 2) / half.x];
      const auto mean = [&](std::uint8_t Color32::*channel) {
        return static_cast<std::uint8_t>(
            (first[0].*channel + first[right].*channel + first[up].*channel + first[up + right].*channel + 2) / 4);
      };
      *to++ = {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b), mean(&Color32::a)};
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

/// What is uploaded of a picture: every level, the largest first, made here: a software rasteriser takes several times
/// as long to draw the smaller ones. Works on a copy, so a picture that is only ever drawn stays packed in memory.
struct Levels {
  std::vector<Color32> pixels;
  glm::ivec2 size{};
  int count = 0;

  explicit Levels(glm::ivec2 largest)
      : size(largest), count(static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))))) {
    std::size_t all = 0;
    glm::ivec2 level = size;
    for (int index = 0; index < count; ++index, level = glm::max(level / 2, 1))
      all += static_cast<std::size_t>(level.x) * level.y;
    pixels.resize(all);
  }

  std::span<Color32> Largest() { return std::span(pixels).first(static_cast<std::size_t>(size.x) * size.y); }

  /// Once the largest is in place, on any thread.
  void MakeSmaller(TextureUse use) {
    if (use == TextureUse::Interface) Premultiply(Largest());
    glm::ivec2 level = size;
    Color32* from = pixels.data();
    for (int index = 1; index < count; ++index) {
      Color32* to = from + static_cast<std::ptrdiff_t>(level.x) * level.y;
      Halve(from, level, to);
      from = to;
    }
  }
};

/// The levels of a picture, made on the drawing thread.
Levels LevelsOf(const Texture& texture, TextureUse use) {
  Levels levels({texture.Width(), texture.Height()});
  if (texture.Packed().empty()) {
    std::ranges::copy(texture.Pixels(), levels.pixels.begin());
  } else if (!Texture::DecodePng(texture.Packed(), levels.Largest())) {
    // A damaged picture's copy says so, and shows as one clear pixel; the picture itself stays as it is.
    const Texture copy = texture;
    levels = Levels({1, 1});
    levels.pixels.front() = copy.Pixels().front();
  }
  levels.MakeSmaller(use);
  return levels;
}

void UploadLevels(const Levels& levels, TextureUse use, bool repeats) {
  glTexStorage2D(GL_TEXTURE_2D, levels.count, GL_RGBA8, levels.size.x, levels.size.y);
  glm::ivec2 size = levels.size;
  const Color32* level = levels.pixels.data();
  for (int index = 0; index < levels.count; ++index) {
    glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, level);
    level += static_cast<std::ptrdiff_t>(size.x) * size.y;
    size = glm::max(size / 2, 1);
  }
  SetSampling(FilterFor(levels.count, use), repeats && use != TextureUse::Interface ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

/// Pictures of this frame's draws that are being decoded on other threads, in the order they are to be bound. Only so
/// many bytes are decoded ahead at once, since a scene's first frame, which uploads the most, is when the game needs
/// the most memory: the rest wait until those before them are bound. Their room is taken on the drawing thread, so
/// that the memory comes back to where the drawing thread takes it again rather than staying with the decoding
/// threads. A decoding that no thread has begun by the time its picture is bound is left to the drawing thread, which
/// so never waits behind other work given to those threads.
class Decodings {
 public:
  void Start(const Texture& texture, TextureUse use) {
    if (std::ranges::any_of(entries, [&](const Entry& entry) { return entry.Is(texture, use); })) return;
    // The smaller levels add a third to the picture, at the most.
    const auto bytes = static_cast<std::size_t>(texture.Width()) * texture.Height() * sizeof(Color32) * 4 / 3;
    entries.push_back({.texture = &texture, .use = use, .bytes = bytes});
    StartWhileRoom();
  }

  /// Uploads the picture's levels when they are being made, once they are; false when they are not, and the caller
  /// makes them.
  bool Upload(const Texture& texture, TextureUse use) {
    const auto entry = std::ranges::find_if(entries, [&](const Entry& one) { return one.Is(texture, use); });
    if (entry == entries.end()) return false;
    const bool started = entry->decoded.Started();
    if (started) underWay -= entry->bytes;
    const bool made = started && entry->work->begun.exchange(true) && entry->decoded.Result();
    if (made) UploadLevels(entry->work->levels, use, texture.repeats);
    entries.erase(entry);
    StartWhileRoom();
    return made;
  }

  /// Those of a use not bound by now are not drawn: they are no longer prepared for, and are decoded when they are.
  void Drop(TextureUse use) {
    std::erase_if(entries, [&](const Entry& entry) {
      if (entry.use != use) return false;
      if (auto* copy = static_cast<GpuTexture*>(entry.texture->gpu.resource.get())) copy->unboundWhenPrepared = true;
      if (entry.decoded.Started()) underWay -= entry.bytes;
      return true;
    });
  }

 private:
  /// Shared by the drawing thread and the one that decodes.
  struct Work {
    explicit Work(glm::ivec2 size) : levels(size) {}
    Levels levels;
    std::atomic<bool> begun = false;  ///< By whichever thread comes first.
  };

  struct Entry {
    const Texture* texture;
    TextureUse use;
    std::size_t bytes;
    std::shared_ptr<Work> work;
    Pending<bool> decoded;

    bool Is(const Texture& other, TextureUse otherUse) const { return texture == &other && use == otherUse; }
  };

  static constexpr std::size_t bytesAhead = 8 << 20;

  void StartWhileRoom() {
    for (Entry& entry : entries) {
      if (entry.decoded.Started()) continue;
      if (underWay > 0 && underWay + entry.bytes > bytesAhead) return;
      underWay += entry.bytes;
      entry.work = std::make_shared<Work>(glm::ivec2{entry.texture->Width(), entry.texture->Height()});
      entry.decoded =
          Pending<bool>([packed = std::string(entry.texture->Packed()), work = entry.work, use = entry.use] {
            if (work->begun.exchange(true) || !Texture::DecodePng(packed, work->levels.Largest())) return false;
            work->levels.MakeSmaller(use);
            return true;
          });
    }
  }

  std::deque<Entry> entries;
  std::size_t underWay = 0;
};

Decodings& Decoding() {
  static Decodings decodings;
  return decodings;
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
  if (!isNew) return;
  if (!Decoding().Upload(texture, use)) UploadLevels(LevelsOf(texture, use), use, texture.repeats);
}

void Prepare(const std::vector<const Texture*>& textures, TextureUse use) {
  for (const Texture* texture : textures) {
    if (texture->Packed().empty() || dynamic_cast<const RenderTexture*>(texture)) continue;
    if (!texture->gpu.resource) texture->gpu.resource = std::make_unique<GpuTexture>();
    const auto& copy = static_cast<const GpuTexture&>(*texture->gpu.resource);
    if (copy.unboundWhenPrepared || copy.byUse.at(static_cast<std::size_t>(use))) continue;
    Decoding().Start(*texture, use);
  }
}

void DropPrepared(TextureUse use) { Decoding().Drop(use); }

}  // namespace sorvane::gl
