#pragma once

#include "engine/render/Texture.h"

/// Resizes a texture in place, spreading the rows over the processor's cores.
namespace sorvane::TextureScale {

void Bilinear(Texture& texture, int newWidth, int newHeight);
void Point(Texture& texture, int newWidth, int newHeight);

}  // namespace sorvane::TextureScale
