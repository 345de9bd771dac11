/*
 * Builds the settings dialog: a row of three tiles for sound, rating and privacy, and below it the
 * current language and a grid of flags to choose from. The rating tile and the flags are bound to
 * their managers here, and the privacy tile is passed to `BuildPrivacyPanel`, which binds it. The
 * sound button relies on node names instead.
 */
#include "content/panels/Panels.h"
#include "content/widgets/Skins.h"
#include "core/GlobalVariables.h"
#include "core/LanguageManager.h"

namespace sorvane::Panels {
namespace {

using namespace Widgets;

constexpr Vec2 cardSize{780, 550};
constexpr Vec2 tileSize{226, 150};
constexpr Vec2 flagCell{80, 66};
constexpr float flagHeight = flagCell.x * 2 / 3;  ///< A flag is drawn whole, three by two, in its cell.

// `place` counts from the middle: -1, 0 and 1 put the tiles at -244, 0 and 244, since a step is
// 226 + 18.
Widget Option(const Widget& card, int place, std::string name, std::string_view icon, std::string textName,
              std::string text, Tone tone) {
  return TileButton(card, std::move(name), icon, std::move(textName), std::move(text), tone, tileSize)
      .At(Anchor::top, {static_cast<float>(place) * (tileSize.x + 18), -awningDepth - 26}, tileSize);
}

/// The sound manager finds it by its names, and binds it.
void BuildSoundButton(const Widget& card) {
  const Widget button = Option(card, -1, "SoundBtn", "SoundOn", "_sound", "Sound", Tone::Mint);
  // Only the image is switched off, because the node must stay active to show its two children.
  button["Icon"].Get<Image>()->SetEnabled(false);
  // The lookups below use the new name, so the renaming must come first.
  button["Icon"]->name = "Mute";
  Icon(button["Mute"], "Unmute", "SoundOn");
  Icon(button["Mute"], "Mute", "SoundOff").Hidden();
}

void BuildLanguages(const Stage& stage, const Widget& card) {
  const Widget heading = Group(Group(card, "LangBox").AlongBottom(214, 64, 32), "Language");
  const Widget globe = Icon(heading, "Globe", "Globe").At(Anchor::left, {150, 0}, Vec2{52});
  Label(heading, "_language", "Language", 28).Sized({260, 48}).Get<Text>()->style.wraps = false;
  // A child of the globe, placed 368 to its right, beyond the heading.
  Picture(globe, "Current", SpriteNamed("Flags/uk")).Around(Anchor::center, {368, -1}, {68, 50});

  const Widget well = Plate(Group(card, "LanguagePanel").AlongBottom(30, 178, 30), "Image", wellColor, 22);
  const Widget flags = Group(Group(Group(well, "Mask"), "ScrollRect"), "Languanges");
  GridLayout& grid = *flags->Add<GridLayout>();
  // Half as many columns as languages, so an even number of them fills exactly two rows.
  grid.columns = GlobalVariables::allLanguages.size() / 2;
  grid.cellSize = flagCell;
  grid.spacing = {7, 12};
  grid.horizontal = grid.vertical = Align::Center;

  for (const std::string_view language : GlobalVariables::allLanguages) {
    // One code serves as the node's name, the sprite's name and the argument of the click.
    const std::string code(language);
    const Widget flag = Pressable(Picture(flags, code, SpriteNamed("Flags/" + code)))
                            .OnClick(stage.Manager<LanguageManager>(), &LanguageManager::SetLanguage, code);
    // A flag 80 wide is about 53.3 high in a cell of 66, so the mark is moved in by about 6.3.
    AddChosenMark(flag, (flagCell.y - flagHeight) / 2);
  }
}

}  // namespace

void BuildSettingsPanel(const Stage& stage) {
  const DialogParts dialog =
      stage.MenuDialog("Settings", cardSize, "_settings", "Settings", Tone::Rose, "SettingPanel");
  stage.menus->settingsMenu = dialog.root.Get<Menu>();

  BuildSoundButton(dialog.card);
  Option(dialog.card, 0, "RateBtn", "Heart", "_rate", "Rate us", Tone::Gold)
      .OnClick(stage.menus, &MenuManager::RateApp);
  // The page is added to the dialog's root after the card, and so lies over the whole card,
  // including the languages added later.
  BuildPrivacyPanel(dialog.root, Option(dialog.card, 1, "PrivacyBtn", "Shield", "_privacy", "Privacy", Tone::Sky));
  BuildLanguages(stage, dialog.card);
}

}  // namespace sorvane::Panels
