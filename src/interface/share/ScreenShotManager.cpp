/*
 * Captures a centred part of the screen, then scales it, frames it, adds the logo and writes it as
 * a PNG. `SaveTumb` starts `SaveFrame` unless `saving` shows that one is running, and the routine
 * spreads the work over several frames. The steps change one texture in place, so their order
 * decides the result. The scaled logo is kept in `tmpLogoTex` for later pictures.
 */
#include "interface/share/ScreenShotManager.h"

#include "engine/base/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "interface/ShopState.h"
#include "interface/share/TextureScale.h"

namespace sorvane {
namespace {

constexpr int shareResolution = 1024;

/// A machine with less memory than this and a wider screen does without the logo.
constexpr int smallMemoryMegabytes = 1500;
constexpr int wideScreenPixels = 2000;

using Pixels = glm::ivec2;

/// The size of that shape whose long side is `longSide`.
Pixels Fitted(const Vec2& shape, int longSide) {
  // A shape of 1920 by 1080 with a long side of 1024 gives 1024 by 576.
  const double scale = longSide / static_cast<double>(std::max(shape.x, shape.y));
  return {RoundToInt(shape.x * scale), RoundToInt(shape.y * scale)};
}

void Blend(Texture& picture, int x, int y, const Color& color) {
  // The colour's alpha is its weight: 0 leaves the picture's pixel, 1 replaces it.
  picture.SetPixel(x, y, Lerp(picture.GetPixel(x, y), color, color.a));
}

/// One direction of a frame: its two borders, and the lengths of its sprite and of the picture.
struct FrameAxis {
  int low = 0;
  int high = 0;
  int sprite = 0;
  int picture = 0;

  bool Inside(int at) const { return at >= low && at < picture - high; }
  // True in the outer half of each border: with borders of 10 on a length of 100, below 5 and
  // above 95.
  bool Trimmed(int at) const { return at < low / 2 || at > picture - high / 2; }
  /// Between the borders, the low border's last line is stretched.
  int Source(int at) const { return at < low ? at : (Inside(at) ? low - 1 : at - picture + sprite); }
};

}  // namespace

Path ScreenShotManager::SharePicturePath() { return Files::HomeFolder() / "screenImage.png"; }

void ScreenShotManager::CreateImagesForShare() {
  if (ShopState::TutorialFinished()) SaveTumb(SharePicturePath(), Screen::Size(), shareResolution, imageForShare, true);
}

void ScreenShotManager::SaveTumb(const Path& path, const Vec2& aspect, int maxResolurion, const Ref<Image>& setToImage,
                                 bool applyLogo) {
  // A request made during a save is dropped, not queued.
  if (!saving) StartRoutine(SaveFrame(path, aspect, maxResolurion, setToImage, applyLogo));
}

void ScreenShotManager::DisableUI(bool disable) const {
  if (canvasForDisable) canvasForDisable->SetEnabled(!disable);
}

// The parameters are taken by value because the routine goes on after its caller has returned,
// when references could dangle.
Routine ScreenShotManager::SaveFrame(Path path, Vec2 aspect, int maxResolurion, Ref<Image> setToImage, bool applyLogo) {
  saving = true;
  // Hidden before the wait, so that the frame read below is drawn without this canvas.
  DisableUI(true);
  co_await EndOfFrame{};

  const Vec2 screen = Screen::Size();
  // The shape's long side becomes the screen's short side: a 1920 by 1080 shape on such a screen
  // gives 1080 by 607.5, read from corner 420, 236. The lower limit of 1 keeps a very thin shape
  // from losing all its pixels.
  const Vec2 region = glm::max(aspect * std::min(screen.x, screen.y) / std::max(aspect.x, aspect.y), Vec2{1});
  const Pixels corner((screen - region) * 0.5F);
  const TexturePtr texture = Screen::ReadPixels(corner.x, corner.y, Pixels(region).x, Pixels(region).y);
  co_await NextFrame{};

  const Pixels size = Fitted(aspect, maxResolurion);
  TextureScale::Bilinear(*texture, size.x, size.y);
  // Applied after the resize, so the frame's borders keep their own pixel size whatever the screen
  // measures.
  if (paspartuSprite) ApplyPaspartuOnTexture(*paspartuSprite, *texture);
  const bool shortOfMemory = System::MemoryMegabytes() < smallMemoryMegabytes && Screen::Width() > wideScreenPixels;
  if (applyLogo && logoSprite && !shortOfMemory) ApplyLogoToTexture(*texture);
  co_await NextFrame{};

  if (setToImage) {
    setToImage->sprite = Sprite::Of(texture);
    setToImage->SetEnabled(true);
  }
  // A failed write is only logged; the image above already shows the picture.
  if (!Files::Write(path, texture->ToPng())) Log::Warning("The picture could not be saved as " + path.string());
  co_await EndOfFrame{};

  DisableUI(false);
  saving = false;
}

void ScreenShotManager::InitializeTmpLogoTex(const Texture& picture) {
  Log::Info("InitializeTmpLogoTex");
  const Pixels corner(logoSprite->area.min);
  const Pixels shape(logoSprite->area.Size());
  tmpLogoTex = logoSprite->texture->Cropped(corner.x, corner.y, shape.x, shape.y);

  // A wide logo is measured against the picture's width, a tall or square one against its height.
  // At a share of 0.1, a 200 by 100 logo on a picture 1024 wide becomes 102 by 51.
  const int side = shape.y < shape.x ? picture.Width() : picture.Height();
  const Pixels size = Fitted(shape, static_cast<int>(static_cast<float>(side) * sizeOfLogo));
  Log::Info("maxResolution " + std::to_string(std::max(size.x, size.y)));
  TextureScale::Bilinear(*tmpLogoTex, size.x, size.y);
}

void ScreenShotManager::ApplyLogoToTexture(Texture& picture) {
  // Built for the first picture and then reused, so later changes to `logoSprite` or `sizeOfLogo`
  // have no effect on it.
  if (!tmpLogoTex) InitializeTmpLogoTex(picture);
  const Texture& logo = *tmpLogoTex;

  const auto place = [](int third, int room, int size) {
    return std::array{0, room / 2 - size / 2, room - size}.at(third);
  };
  const int position = static_cast<int>(logoPosition);
  const int left = place(position % 3, picture.Width(), logo.Width());
  // The enum counts its rows from the top, while y starts at the bottom, hence the reversal.
  // `BottomRight` is 8: column 2 puts the logo at the right edge, and row 2 - 2 = 0 puts it at y
  // 0.
  const int bottom = place(2 - position / 3, picture.Height(), logo.Height());
  for (int y = 0; y < logo.Height(); ++y) {
    for (int x = 0; x < logo.Width(); ++x) Blend(picture, left + x, bottom + y, logo.GetPixel(x, y));
  }
}

void ScreenShotManager::ApplyPaspartuOnTexture(const Sprite& frame, Texture& picture) {
  const Pixels corner(frame.area.min);
  const Pixels size(frame.area.Size());
  const Pixels low(frame.border.left, frame.border.bottom);
  const Pixels high(frame.border.right, frame.border.top);
  const FrameAxis across{low.x, high.x, size.x, picture.Width()};
  const FrameAxis up{low.y, high.y, size.y, picture.Height()};

  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      // The picture shows untouched between the borders; the sprite's own middle is never drawn.
      if (across.Inside(x) && up.Inside(y)) continue;
      // Cleared before the frame is blended in, so the outer rim stays transparent wherever the
      // frame is transparent too.
      if (across.Trimmed(x) || up.Trimmed(y)) picture.SetPixel(x, y, picture.GetPixel(x, y).WithAlpha(0));
      Blend(picture, x, y, frame.texture->GetPixel(corner.x + across.Source(x), corner.y + up.Source(y)));
    }
  }
}

}  // namespace sorvane
