#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/render/gl/Gl.h"

namespace sorvane::gl {

/// A texture that can be drawn into, with neither depth nor smoothing.
class FlatSurface {
 public:
  FlatSurface(int width, int height);

  void Bind() const;

  /// Copies the picture onto the window's framebuffer, of the same size.
  void Show() const;

  const int width;
  const int height;
  const Name texture{Name::Kind::Texture};
  const Name framebuffer{Name::Kind::Framebuffer};
};

/// What cameras draw on: a multisampled picture with depth, which is resolved into a flat one.
class Surface final : public GpuResource {
 public:
  Surface(int width, int height);

  static Surface& Of(const RenderTexture& target);

  void BindSmoothed() const;

  /// Leaves the flat picture bound.
  void Resolve() const;

  TexturePtr Read() const;

  const FlatSurface flat;

 private:
  Name color;  ///< A texture where a program of ours resolves it, else a renderbuffer.
  Name depth{Name::Kind::Renderbuffer};
  Name framebuffer{Name::Kind::Framebuffer};
};

/// Copies a whole framebuffer onto another of the given size.
void Blit(GLuint from, int width, int height, GLuint to, int toWidth, int toHeight);

}  // namespace sorvane::gl
