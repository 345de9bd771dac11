#pragma once

#include <string_view>

#include "engine/platform/Files.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace sorvane {

class Canvas;
class Image;

enum class PositionOfLogo {
  UpperLeft,
  Upper,
  UpperRight,
  MiddleLeft,
  Center,
  MiddleRight,
  BottomLeft,
  Bottom,
  BottomRight
};

/// Takes the picture of the shop that the player shares: without the interface, in a frame and with the logo.
class ScreenShotManager final : public Component {
 public:
  Ref<Image> imageForShare;
  Ref<Canvas> canvasForDisable;

  SpritePtr paspartuSprite;  ///< The frame: a sprite with a border. Optional, as is the logo.
  SpritePtr logoSprite;
  PositionOfLogo logoPosition = PositionOfLogo::BottomRight;
  float sizeOfLogo = 0.1F;  ///< The logo's long side as a share of the picture's matching side.

  bool saving = false;

  static Path SharePicturePath();

  /// Does nothing until the tutorial is finished.
  void CreateImagesForShare();

  /// Captures the largest centred region of that shape that fits a square of the screen's short side, and writes it
  /// with a long side of `maxResolurion`.
  void SaveTumb(const Path& path, const Vec2& aspect, int maxResolurion, const Ref<Image>& setToImage, bool applyLogo);

  void ApplyLogoToTexture(Texture& picture);
  static void ApplyPaspartuOnTexture(const Sprite& frame, Texture& picture);

 private:
  Routine SaveFrame(Path path, Vec2 aspect, int maxResolurion, Ref<Image> setToImage, bool applyLogo);
  void DisableUI(bool disable) const;
  void InitializeTmpLogoTex(const Texture& picture);

  TexturePtr tmpLogoTex;
};

}  // namespace sorvane
