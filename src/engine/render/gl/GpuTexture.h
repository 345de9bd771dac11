#pragma once

#include "engine/render/Texture.h"

namespace sorvane::gl {

enum class TextureUse {
  Surface,    ///< As it is.
  Interface,  ///< Multiplied by its alpha, so that soft edges have no dark fringe; never repeated.
};

/// Binds a texture to a unit, uploading it when it is new or has changed.
void Bind(int unit, const Texture& texture, TextureUse use);

}  // namespace sorvane::gl
