#include "engine/render/Texture.h"

#include <png.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "engine/base/Log.h"

namespace sorvane {
namespace {

constexpr int largestSide = 8192;
/// Four times the largest of the game's own pictures, and more than a screen's worth of a shared one.
constexpr long largestArea = 4096L * 4096;
constexpr int channels = 4;

/// What a picture file is read from.
struct Reading {
  std::string_view bytes;
  std::size_t at = 0;
};

void ReadSome(png_structp png, png_bytep into, std::size_t count) {
  auto& reading = *static_cast<Reading*>(png_get_io_ptr(png));
  if (count > reading.bytes.size() - reading.at) png_error(png, "the picture ends early");
  std::memcpy(into, reading.bytes.data() + reading.at, count);
  reading.at += count;
}

void Quietly(png_structp /*png*/, png_const_charp /*message*/) {}

/// Reads every row of the picture as four channels of eight bits, the last row first, into `into`. Grey, palettes,
/// a transparent colour and sixteen bits a channel become that as they are in any picture viewer: sixteen bits keep
/// their upper eight. The picture's gamma is left as it is.
bool ReadRows(png_structp png, png_infop info, Reading& reading, std::span<Color32> into) {
  // Only plain values live here across the jump back: an error in the file returns through this point.
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_read_fn(png, &reading, ReadSome);
  // As the game's pictures have always been read: a checksum that does not match is no reason to lose a picture.
  png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
  png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
  png_read_info(png, info);
  const auto width = static_cast<std::size_t>(png_get_image_width(png, info));
  const auto height = static_cast<std::size_t>(png_get_image_height(png, info));
  if (width * height != into.size()) return false;
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != width * sizeof(Color32)) return false;
  for (int pass = 0; pass < passes; ++pass) {
    for (std::size_t row = 0; row < height; ++row)
      png_read_row(png, reinterpret_cast<png_bytep>(into.data() + (height - 1 - row) * width), nullptr);
  }
  return true;
}

/// Empty when the bytes are damaged.
std::vector<Color32> Decoded(const std::string& png, int width, int height) {
  std::vector<Color32> pixels(static_cast<std::size_t>(width) * height);
  if (!Texture::DecodePng(png, pixels)) pixels.clear();
  return pixels;
}

}  // namespace

Texture::Texture(int width, int height, Color32 fill)
    : width(std::max(width, 1)),
      height(std::max(height, 1)),
      pixels(static_cast<std::size_t>(this->width) * this->height, fill) {}

TexturePtr Texture::FromPng(std::string_view bytes) {
  TexturePtr texture = FromPngOnDemand(std::string(bytes));
  if (texture) texture->pixels = Decoded(std::exchange(texture->undecoded, {}), texture->width, texture->height);
  return texture && !texture->pixels.empty() ? texture : nullptr;
}

TexturePtr Texture::FromPngOnDemand(std::string bytes) {
  auto texture = std::make_shared<Texture>(1, 1);
  const bool whole = bytes.starts_with("\x89PNG") && bytes.rfind("IEND") != std::string::npos;
  if (!whole || !stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                                       &texture->width, &texture->height, nullptr)) {
    return nullptr;
  }
  texture->undecoded = std::move(bytes);
  const bool fits = std::max(texture->width, texture->height) <= largestSide &&
                    static_cast<long>(texture->width) * texture->height <= largestArea;
  return fits ? texture : nullptr;
}

bool Texture::DecodePng(std::string_view bytes, std::span<Color32> into) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Quietly, Quietly);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  Reading reading{bytes};
  const bool read = info && ReadRows(png, info, reading, into);
  png_destroy_read_struct(&png, &info, nullptr);
  return read;
}

std::span<const Color32> Texture::Pixels() const {
  if (undecoded.empty()) return pixels;
  pixels = Decoded(std::exchange(undecoded, {}), width, height);
  if (pixels.empty()) {
    // Its header may claim any size: it shows as one clear pixel rather than as room for all that it claims.
    Log::Warning("The picture " + name + " is damaged");
    width = 1;
    height = 1;
    pixels.resize(1);
  }
  return pixels;
}

std::string Texture::ToPng() const {
  std::string bytes;
  if (Pixels().empty()) return bytes;
  const auto append = [](void* out, void* data, int size) {
    static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
  };
  // A file runs from the top: the rows are read from the last up, with no turned copy of the whole picture.
  const std::size_t lastRow = static_cast<std::size_t>(height - 1) * width;
  stbi_write_png_to_func(append, &bytes, width, height, channels, pixels.data() + lastRow,
                         -width * static_cast<int>(sizeof(Color32)));
  return bytes;
}

const TexturePtr& Texture::White() {
  static const auto white = std::make_shared<Texture>(1, 1, Color32::From(Colors::white));
  return white;
}

const TexturePtr& Texture::Black() {
  static const auto black = std::make_shared<Texture>(1, 1, Color32::From(Colors::black));
  return black;
}

std::span<Color32> Texture::EditPixels() {
  Pixels();
  gpu = {};
  return pixels;
}

Color Texture::GetPixel(int x, int y) const {
  if (Pixels().empty()) return Colors::clear;
  return pixels[std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1)].ToColor();
}

void Texture::SetPixel(int x, int y, const Color& color) {
  if (x >= 0 && y >= 0 && x < width && y < height && !Pixels().empty())
    EditPixels()[y * width + x] = Color32::From(color);
}

Color Texture::Sample(const Vec2& uv) const {
  const Vec2 at = glm::fract(uv) * Vec2{width, height} - 0.5F;
  const Vec2 corner = glm::floor(at);
  const auto texel = [&](int right, int up) {
    return GetPixel((static_cast<int>(corner.x) + right + width) % width,
                    (static_cast<int>(corner.y) + up + height) % height);
  };
  const Vec2 way = at - corner;
  return Lerp(Lerp(texel(0, 0), texel(1, 0), way.x), Lerp(texel(0, 1), texel(1, 1), way.x), way.y);
}

void Texture::Replace(int newWidth, int newHeight, std::vector<Color32> newPixels) {
  if (newWidth < 1 || newHeight < 1 || newPixels.size() != static_cast<std::size_t>(newWidth) * newHeight) {
    throw std::invalid_argument("the pixels do not fill the texture");
  }
  width = newWidth;
  height = newHeight;
  pixels = std::move(newPixels);
  undecoded.clear();
  gpu = {};
}

TexturePtr Texture::Cropped(int x, int y, int cropWidth, int cropHeight) const {
  auto part = std::make_shared<Texture>(cropWidth, cropHeight);
  if (Pixels().empty()) return part;
  for (int row = std::max(0, -y); row < std::min(part->height, height - y); ++row) {
    for (int column = std::max(0, -x); column < std::min(part->width, width - x); ++column) {
      part->pixels[row * part->width + column] = pixels[(row + y) * width + column + x];
    }
  }
  return part;
}

}  // namespace sorvane
