#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/GpuResource.h"

namespace sorvane {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture, row after row from the bottom. Changes show at the next draw.
class Texture {
 public:
  std::string name;
  bool repeats = true;  ///< Else its edge is stretched. The interface never repeats a picture.

  /// For one of many pictures that take turns on the screen: the graphics card's copy is let go once the picture has
  /// gone a second undrawn, and made again when it is next drawn.
  bool uploadedWhileDrawn = false;

  Texture(int width, int height, Color32 fill = {});
  virtual ~Texture() = default;
  Texture(const Texture&) = default;
  Texture& operator=(const Texture&) = default;

  /// Null when the bytes are no picture, or an absurdly large one.
  static TexturePtr FromPng(std::string_view bytes);
  /// The same, but only the size is read now, and the pixels when they are first asked for: most of a scene's pictures
  /// are not in its first frame. Until then the texture belongs to one thread at a time.
  static TexturePtr FromPngOnDemand(std::string bytes);
  /// Decodes a picture file into pixels of the size that its header gives, the last row first; false when the bytes
  /// are damaged. Any thread may decode.
  static bool DecodePng(std::string_view bytes, std::span<Color32> into);
  std::string ToPng() const;

  static const TexturePtr& White();
  static const TexturePtr& Black();

  int Width() const { return width; }
  int Height() const { return height; }

  std::span<const Color32> Pixels() const;
  /// The packed bytes of a picture whose pixels nobody has asked for yet, else nothing.
  std::string_view Packed() const { return undecoded; }
  std::span<Color32> EditPixels();

  /// Outside the picture, reading gives the nearest edge and writing does nothing.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const Color& color);

  /// Bilinear, repeating.
  Color Sample(const Vec2& uv) const;

  /// Takes a new size with new pixels.
  void Replace(int newWidth, int newHeight, std::vector<Color32> newPixels);

  /// A copy of a part; what lies outside the picture is clear.
  TexturePtr Cropped(int x, int y, int cropWidth, int cropHeight) const;

  GpuSlot gpu;

 protected:
  struct WithoutPixels {};
  Texture(int width, int height, WithoutPixels /*tag*/) : width(width), height(height) {}

 private:
  mutable int width;  // Shrinks to one pixel when the picture turns out damaged.
  mutable int height;
  mutable std::vector<Color32> pixels;
  mutable std::string undecoded;
};

}  // namespace sorvane
