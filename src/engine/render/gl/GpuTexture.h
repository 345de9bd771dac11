#pragma once

#include <vector>

#include "engine/render/Texture.h"

namespace sorvane::gl {

enum class TextureUse {
  Surface,    ///< As it is.
  Interface,  ///< Multiplied by its alpha, so that soft edges have no dark fringe; never repeated.
};

/// Binds a texture to a unit, uploading it when it is new or has changed.
void Bind(int unit, const Texture& texture, TextureUse use);

/// Starts decoding, on other threads, those of the pictures about to be drawn that are still packed and not on the
/// graphics card yet, in the order that they will be bound (each once, however often it is named): binding them then
/// waits less. A pass prepares for its own
/// draws only, and drops what it prepared once they are sent.
void Prepare(const std::vector<const Texture*>& textures, TextureUse use);

/// Forgets what was prepared for the use and not bound. Those pictures are not prepared again.
void DropPrepared(TextureUse use);

}  // namespace sorvane::gl
