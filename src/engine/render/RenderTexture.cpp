/*
 * Reads and clears a texture through its surface; Clear fills the smoothed buffer, so it must
 * resolve afterwards.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/gl/Surface.h"

namespace sorvane {

TexturePtr RenderTexture::Read() const { return gl::Surface::Of(*this).Read(); }

void RenderTexture::Clear(const Color& color) const {
  gl::Surface& surface = gl::Surface::Of(*this);
  surface.BindSmoothed();
  gl::Clear(color);
  surface.Resolve();
}

}  // namespace sorvane
