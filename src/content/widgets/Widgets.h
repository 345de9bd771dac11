#pragma once

#include "content/Palette.h"
#include "content/widgets/Widget.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

/// The pieces that every interface of the game is made of. Each adds a child to `parent` and answers it, ready to be
/// placed. Sizes suit a canvas whose short side is 720. A text whose name begins with "_" is translated.
namespace sorvane::Widgets {

/// The colours of buttons and bars. Mint agrees, rose cancels, gold pays, sky and cream do the rest.
enum class Tone { Rose, Mint, Gold, Sky, Plum, Cream };

/// Sunken areas of a card, the screen behind a dialog, and text that matters less.
inline constexpr Color wellColor = Color::Hex(0xF9E3DE);
inline constexpr Color shadeColor = Color::Hex(0x2E1633, 0.58F);
inline constexpr Color mutedColor = Color::Hex(0x9A6A8E);

/// "Sprites/" + `name`, and "Sprites/Icons/" + `name`. A missing one is an error.
SpritePtr SpriteNamed(std::string_view name);
SpritePtr IconNamed(std::string_view name);

// Things to look at. Only cards stop the pointer.

/// An empty rectangle that fills its parent.
Widget Group(const Ref<Node>& parent, std::string name);
/// Keeps its sprite's shape. Without a sprite it is disabled until it gets one.
Widget Picture(const Ref<Node>& parent, std::string name, SpritePtr sprite, const Color& tint = Colors::white);
Widget Icon(const Ref<Node>& parent, std::string name, std::string_view icon);
/// A flat rectangle with corners of that radius; half its height makes a pill.
Widget Plate(const Ref<Node>& parent, std::string name, const Color& color, float radius = 16);
/// Cream with a white rim and a soft shadow, which are its first child "Skin".
Widget Card(const Ref<Node>& parent, std::string name);
/// The raised face of a list item or a button.
Widget Tile(const Ref<Node>& parent, std::string name, Tone tone = Tone::Cream);
/// Slowly turning rays, to put behind a prize.
Widget Rays(const Ref<Node>& parent, const Color& color);

/// Plum text, centred, filling its parent.
Widget Label(const Ref<Node>& parent, std::string name, std::string text, float size = 24,
             const Color& color = Palette::plum);
/// White text with an outline, for coloured ground or none.
Widget Heading(const Ref<Node>& parent, std::string name, std::string text, float size = 28, Tone tone = Tone::Plum);
/// A striped shop awning along the top of a card, with a plum sign on it unless `textName` is empty. It reaches
/// `awningDepth` into the card.
Widget Title(const Widget& card, std::string textName = {}, std::string text = {}, Tone tone = Tone::Rose);
inline constexpr float awningDepth = 62;

/// A pill with an icon at its left end ("Icon") and a text beside it.
Widget PriceTag(const Ref<Node>& parent, std::string name, std::string_view icon, std::string textName,
                const Vec2& size = {110, 32});
/// A trough with the child "Fill Area" / "Fill", an image whose fill amount is the progress.
Widget ProgressBar(const Ref<Node>& parent, std::string name, Tone tone = Tone::Mint, float height = 24);

// Things to press. They swell under the pointer and squash when pressed.

/// Makes the widget stop the pointer, with an invisible image unless it has one.
void CatchPointer(const Widget& widget);
/// Makes any widget a button.
Widget Pressable(const Widget& widget);
/// Round, with the child "Icon".
Widget IconButton(const Ref<Node>& parent, std::string name, std::string_view icon, Tone tone = Tone::Sky,
                  float size = 72);
/// With an icon at its left end when one is named.
Widget TextButton(const Ref<Node>& parent, std::string name, std::string textName, std::string text,
                  Tone tone = Tone::Mint, const Vec2& size = {220, 68}, std::string_view icon = {});
/// A tile with a large icon over a caption.
Widget TileButton(const Ref<Node>& parent, std::string name, std::string_view icon, std::string textName,
                  std::string text, Tone tone = Tone::Cream, const Vec2& size = {120, 120});
/// The cross "Close" on a card's top right corner.
Widget CloseButton(const Widget& card);

/// These carry a `Toggle`, a `Slider`, and an `InputField` with the children "Placeholder" and "Text".
Widget CheckBox(const Ref<Node>& parent, std::string name, float size = 40);
/// A tick in the lower right corner of a flag, hidden until its language is chosen. `below` lies between the flag's
/// picture and the bottom of its cell.
void AddChosenMark(const Widget& flag, float below);
Widget SliderBar(const Ref<Node>& parent, std::string name, const Vec2& size = {280, 40});
Widget TextInput(const Ref<Node>& parent, std::string name, const Vec2& size = {320, 56}, float textSize = 22);

/// "ScrollRect" (the scroll view, filling the parent) / "Holder" (the mask) / "Content" (the layout).
struct ScrollList {
  Widget view;
  Widget content;
};
ScrollList ScrollRow(const Ref<Node>& parent, float spacing = 12, float margin = 16);
/// A bar along the bottom of a row, for one whose end is easily missed: it shows how much of the row is in view.
void AddScrollBar(const ScrollList& row);
ScrollList ScrollColumn(const Ref<Node>& parent, float spacing = 10, float margin = 10);
ScrollList ScrollGrid(const Ref<Node>& parent, int columns, const Vec2& cell, float spacing = 12, float margin = 12);

/// Groups that centre their active children in one line.
Widget Row(const Ref<Node>& parent, std::string name, float spacing = 12);
Widget Column(const Ref<Node>& parent, std::string name, float spacing = 12);

/// A card that springs open over a dimmed screen. `root` starts inactive, and has the animator: activate it and set the
/// bool. Once closed it fires the event "ResetObject", for a component of yours to deactivate it.
struct DialogParts {
  Widget root;
  Widget shade;  ///< Stops the pointer; hide it for a panel that lets the game go on.
  Widget card;
};
DialogParts Dialog(const Ref<Node>& parent, std::string name, const Vec2& size, std::string cardName = "Card",
                   std::string parameter = "IsOpen");

/// A text of a card and the name of its node, which translations look up.
struct NamedText {
  std::string name;
  std::string text;
};

/// A plum dialog that asks before something is done: its icon, the question, a muted hint under it, and a row along the
/// bottom for the answers, which the caller adds.
struct QuestionParts {
  DialogParts dialog;
  Widget answers;
};
QuestionParts QuestionDialog(const Ref<Node>& parent, std::string name, float height, std::string_view icon,
                             NamedText question, NamedText hint);

}  // namespace sorvane::Widgets
