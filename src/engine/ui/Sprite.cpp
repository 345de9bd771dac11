/*
 * Wraps a texture, given or loaded, in a shared sprite covering all of it.
 */
#include "engine/ui/Sprite.h"

#include "engine/platform/Resources.h"

namespace sorvane {

SpritePtr Sprite::Of(TexturePtr texture, const Insets& border, float pixelsPerUnit) {
  if (!texture) return nullptr;
  const Rect whole{{}, {texture->Width(), texture->Height()}};
  // Braced values are evaluated in order: the name is copied before the texture is moved.
  return std::make_shared<Sprite>(Sprite{texture->name, std::move(texture), whole, border, pixelsPerUnit});
}

SpritePtr Sprite::Load(std::string_view path, const Insets& border, float pixelsPerUnit) {
  return Of(Resources::LoadTexture(path), border, pixelsPerUnit);
}

}  // namespace sorvane
