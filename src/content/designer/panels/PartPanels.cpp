// The first panel, the one on which parts are picked, and the copy menu's.

#include "content/designer/panels/Panels.h"
#include "designer/model/Keys.h"

namespace sorvane::Kestrova {
namespace {

using namespace Widgets;

void AddMainMenu(const Workbench& bench) {
  const Widget panel = bench.Panel("MainMenu");
  // The main menu is where the menus start, so it is set as the current one here. Panel has
  // already added the Menu that is fetched.
  bench.menus->CurrentMenu = panel.Get<Menu>();
  Picture(panel, "Logo", SpriteNamed("Logo"))
      .At(Anchor::bottom, {0, 262}, {480, 240})
      ->Add<Animator>(Motions::Pulse(1.03F, 2.4F));

  // One click carries two handlers, the reset of the selection being added ahead of the change of
  // menu.
  bench.PhraseButton(panel, "NewDesign", Phrase::NewDesign, Tone::Rose, {440, 104}, "Dress")
      .At(Anchor::bottom, {0, 150}, {440, 104})
      .OnClick(bench.models, &ModelMenager::ResetSelection)
      .OnClick(bench.menus, &MenuMenager::ShowMenu, std::string("SelectModels"));
  bench.PhraseButton(panel, "LoadDesign", Phrase::Load, Tone::Mint, {440, 104}, "Hanger")
      .At(Anchor::bottom, {0, 28}, {440, 104})
      .OnClick(bench.menus, &MenuMenager::ShowMenu, std::string("Load"))
      .OnClick(bench.carousel, &ScrollMenager::RefreshLoad);
}

/// A little dress whose pieces are the buttons, as she faces the player.
void AddDressMap(const Workbench& bench, const Widget& panel) {
  // The key serves three times: as the button's name, as the carousel's argument and as the part
  // the model is turned to. Only the drawing goes by the separate sprite name.
  struct Piece {
    std::string key;
    std::string sprite;
    Vec2 middle;
    Vec2 size;
  };
  // She faces the player, so her right sleeve is on the left, at x -63. The belt spans -11 to 23
  // in height and so overlaps the top, which begins at 22, and the skirt, which ends at -10, by
  // one unit each. Moving one piece opens a gap unless its neighbours follow.
  const std::array<Piece, 5> pieces = {{{Keys::rightSleeves, "RightSleeve", {-63, 58}, {54, 76}},
                                        {Keys::leftSleeves, "LeftSleeve", {63, 58}, {54, 76}},
                                        {Keys::bottoms, "Bottom", {0, -56}, {164, 92}},
                                        {Keys::tops, "Top", {0, 62}, {76, 80}},
                                        {Keys::belts, "Belt", {0, 6}, {80, 34}}}};

  const Widget map = Card(panel, "DressMap").At(Anchor::topLeft, {18, -22}, {212, 244});
  const Widget holder = Group(map, "Holder");
  for (const Piece& piece : pieces) {
    const SpritePtr sprite = SpriteNamed("Designer/Map" + piece.sprite);
    const Widget button = Pressable(Picture(holder, piece.key, sprite, Color::Hex(0xFBD9E0)))
                              .Around(Anchor::center, piece.middle, piece.size);
    // The highlight reuses the button's own sprite, so it covers exactly the same outline. Its
    // Image is switched off while its node stays shown, unlike the mark of the kind buttons, where
    // the whole node is hidden.
    Picture(button, "Selected", sprite, Color::Hex(0xFF6F9D)).Fill().Get<Image>()->SetEnabled(false);
    button.OnClick(bench.carousel, &ScrollMenager::RefreshScroll, piece.key);
    // The turner and the key are copied into the handler, since the pieces are gone once this
    // function returns and the click comes later.
    button.OnClick([turner = bench.turner, key = piece.key] { turner->SetAngleForRotation(key); });
  }
}

void AddSelectModels(const Workbench& bench) {
  // NewDesign passes this same name to ShowMenu, so change the two together.
  const Widget panel = bench.Panel("SelectModels");
  AddDressMap(bench, panel);

  // Four buttons share two places: ZoomIn lies on ZoomOut, and TurnToPart on ResetView 100 lower.
  // Only one of each pair can be of use at a time.
  const Widget zoom = Group(panel, "ZoomPanel").At(Anchor::topLeft, {24, -284}, {84, 84});
  // Zooming in goes through the carousel, as if the tops had been picked, while zooming out speaks
  // to the camera directly.
  IconButton(zoom, "ZoomIn", "ZoomIn", Tone::Sky, 84)
      .OnClick(bench.carousel, &ScrollMenager::RefreshScroll, Keys::tops);
  IconButton(zoom, "ZoomOut", "ZoomOut", Tone::Sky, 84).OnClick(bench.camera, &CameraMenager::MoveCameraOut);
  // Under the zoom: close up, a turn to face the part; with the whole figure, back to the view of the start.
  IconButton(zoom, "TurnToPart", "Rotate", Tone::Sky, 84)
      .At(Anchor::top, {0, -100}, {84, 84})
      .OnClick(bench.turner, &RotationOfModel::RotateDress);
  IconButton(zoom, "ResetView", "Home", Tone::Sky, 84)
      .At(Anchor::top, {0, -100}, {84, 84})
      .OnClick(bench.turner, &RotationOfModel::ResetRotateOfModel)
      .OnClick(bench.turner, &RotationOfModel::ResetRotaionOfCamera)
      .OnClick(bench.turner, &RotationOfModel::ResetPostionOfCamera);

  // The tools have an animator of their own beside the panel's, so they can slide 160 sideways
  // while the panel stays put.
  const Widget tools = Group(panel, "AddAccessoriesEditMaterial");
  tools->Add<CanvasGroup>();
  tools->Add<Animator>(Motions::Slide("IsOpen", "", {160, 0}, {}));
  IconButton(tools, "EditMaterial", "Palette", Tone::Cream, toolSize)
      .At(Anchor::topRight, ToolPlace(0), Vec2{toolSize})
      .OnClick(bench.accessories, &AccessoriesMenager::ClearAccForInstantiate)
      .OnClick(bench.camera, &CameraMenager::ZoomOut)
      .OnClick(bench.menus, &MenuMenager::ShowMenu, std::string("EditMaterialDress"))
      .OnClick(bench.carousel, &ScrollMenager::RefreshScroll, Keys::pattern)
      .OnClick(ScrollMenager::RefreshPictursOnThumbs);
  // Row 0 is taken by the palette button, so the kind buttons stand in rows 1 and 2.
  bench.AddKindButtons(tools, 1);
}

}  // namespace

void AddPartPanels(const Workbench& bench) {
  AddMainMenu(bench);
  AddSelectModels(bench);
  bench.Hint(bench.Panel("CopyMenu"), Phrase::CopyHint).At(Anchor::top, {0, -40}, {600, 84});
}

}  // namespace sorvane::Kestrova
