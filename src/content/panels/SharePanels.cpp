/*
 * Builds the two sharing dialogs, one for the snapshot and one for a message. The first gives
 * `ScreenShotManager` the canvas, the image to fill, the frame and the logo; the second gives
 * `MenuManager` its input text. The sharing buttons end in `FacebookManager`.
 */
#include "content/panels/Panels.h"
#include "interface/share/ScreenShotManager.h"
#include "services/FacebookManager.h"

namespace sorvane::Panels {
namespace {

using namespace Widgets;

/// In pixels of the frame's picture.
constexpr float frameBorder = 36;

void BuildPicturePanel(const Stage& stage) {
  const DialogParts dialog = stage.MenuDialog("ScreenShot", {780, 610}, "_snapshot", "Snapshot", Tone::Sky);
  stage.menus->screenShotMenu = dialog.root.Get<Menu>();

  ScreenShotManager& camera = *stage.Manager<ScreenShotManager>();
  camera.canvasForDisable = stage.canvas->Get<Canvas>();
  // Starts without a sprite; the manager holds the image.
  camera.imageForShare = Picture(dialog.card, "Picture", nullptr).Fill({28, 122, 28, awningDepth + 16}).Get<Image>();
  camera.paspartuSprite = Sprite::Load("Sprites/ShareFrame", Insets::All(frameBorder));
  camera.logoSprite = SpriteNamed("ShareLogo");
  camera.sizeOfLogo = 0.24F;

  const Widget buttons = Row(dialog.card, "Buttons", 20).AlongBottom(30, 76);
  // Returns a handler that owns a copy of `type`, so it stays valid after this function ends.
  // `Instance` is called at the click, not while building.
  const auto shareTo = [](const std::string& type) { return [type] { FacebookManager::Instance()->ShareTo(type); }; };
  TextButton(buttons, "ShareWithText", "_addMessage", "Add a message", Tone::Sky, {330, 72}, "Message")
      .OnClick(shareTo(ShareType::twitter));
  TextButton(buttons, "SharePicture", "_share", "Share", Tone::Mint, {270, 72}, "Share")
      .OnClick(shareTo(ShareType::instagram));
}

void BuildTextPanel(const Stage& stage) {
  const DialogParts dialog = stage.MenuDialog("TextShare", {680, 310}, "_addMessage", "Add a message", Tone::Sky);
  const Widget field = TextInput(dialog.card, "InputField", {600, 68}, 26).At(Anchor::top, {0, -98}, {600, 68});
  TextButton(dialog.card, "Send", "_share", "Share", Tone::Mint, {270, 72}, "Send")
      .At(Anchor::bottom, {0, 36}, {270, 72})
      .OnClick([] { FacebookManager::Instance()->SharePost(); });

  stage.menus->textSareMenu = dialog.root.Get<Menu>();
  // The field's inner text node is stored, not the field itself, so the child must keep the name
  // "Text".
  stage.menus->shareTextInputField = field["Text"];
}

}  // namespace

void BuildSharePanels(const Stage& stage) {
  BuildPicturePanel(stage);
  BuildTextPanel(stage);
}

}  // namespace sorvane::Panels
