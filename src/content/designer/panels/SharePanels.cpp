// The frame around the pictures to share, and the panels that send them.

#include "content/designer/panels/Panels.h"
#include "services/FacebookManager.h"

namespace sorvane::Kestrova {
namespace {

using namespace Widgets;

void AddWaterMark(const Workbench& bench) {
  // The outer node is the one hidden; the frame inside stays shown, so turning on "WaterMark"
  // brings up frame and logo together.
  const Widget frame = Group(Group(bench.canvas, "WaterMark").Hidden(), "Paspartu");
  frame->Add<Image>(Sprite::Load("Sprites/ShareFrame", Insets::All(36)));
  // The logo keeps 36 from the right edge, the same as the inset the frame's sprite is loaded
  // with.
  Picture(frame, "Logo", SpriteNamed("Logo")).At(Anchor::bottomRight, {-36, 28}, {220, 110});
}

void AddPictures(const Workbench& bench) {
  const Widget card = bench.DialogPanel("SharePicture", {660, 760}, "Holder").card;
  bench.Says(Title(card, "Text"), Phrase::Share);
  card["Back"]->SetAsLastSibling();

  // Both pictures start without a sprite. One is square and the other upright at about nine to
  // sixteen; they span -297 to 13 and 38 to 298, which fits the 660 wide card with 25 between
  // them. Each has its button centred beneath it.
  Picture(card, "ImageForInstagram", nullptr).Around(Anchor::center, {-142, 30}, {310, 310});
  Picture(card, "ImageForFaceTwitter", nullptr).Around(Anchor::center, {168, 30}, {260, 462});
  IconButton(card, "SharePictureBtn", "Picture", Tone::Mint, toolSize)
      .Around(Anchor::bottom, {-142, 100}, Vec2{toolSize})
      .OnClick(bench.sharing, &FacebookManager::ShareTo, ShareType::instagram);
  // Unlike the picture button, this one also opens "TextShare", where the words of the post are
  // typed and sent.
  IconButton(card, "SharePostBtn", "Message", Tone::Sky, toolSize)
      .Around(Anchor::bottom, {168, 100}, Vec2{toolSize})
      .OnClick(bench.sharing, &FacebookManager::ShareTo, ShareType::twitter)
      .OnClick(bench.menus, &MenuMenager::ShowMenu, std::string("TextShare"));

  // The negative offset hangs the button below the card's bottom edge, clear of the share buttons.
  // Its text goes to a second field of the language manager, since the settings panel fills the
  // first.
  const Widget logOut =
      bench.PhraseButton(card, "LogIn", Phrase::LogIn, Tone::Plum, {240, 64}).At(Anchor::bottom, {0, -80}, {240, 64});
  bench.language->logInLogOut1Obj = logOut.OnClick(bench.sharing, &FacebookManager::UserLogin)["Text"].Get<Text>();
}

void AddTextShare(const Workbench& bench) {
  const Widget card = bench.DialogPanel("TextShare", {640, 440}, "Holder").card;
  bench.Says(Title(card, "Text"), Phrase::Share);
  card["Back"]->SetAsLastSibling();
  // The box is 130 high for lettering of 26, so the text is set to wrap and use several lines.
  TextInput(card, "InputField", {560, 130}, 26)
      .At(Anchor::top, {0, -130}, {560, 130})["Text"]
      .Get<Text>()
      ->style.wraps = true;
  bench.PhraseButton(card, "Send", Phrase::Share, Tone::Mint, {320, 88}, "Send")
      .At(Anchor::bottom, {0, 44}, {320, 88})
      .OnClick(bench.sharing, &FacebookManager::SharePost);
}

}  // namespace

void AddSharePanels(const Workbench& bench) {
  AddWaterMark(bench);
  AddPictures(bench);
  AddTextShare(bench);
}

}  // namespace sorvane::Kestrova
