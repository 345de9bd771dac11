/*
 * Assembles the interface's controls from simpler widgets: buttons, a check box, a slider, a text
 * field and the mark of a chosen flag. Each function builds the visible parts, adds the components
 * that react to the pointer, hands those components the parts they change, and returns the outer
 * widget, except AddChosenMark, which only adds to a widget it is given. Most measures are
 * fractions of the size passed in, so a control keeps its proportions.
 */
#include <fmt/format.h>

#include "content/widgets/Skins.h"
#include "content/widgets/Squash.h"
#include "core/FlagGrid.h"

namespace sorvane::Widgets {
namespace {

/// The dark edge under a button's face, which its content stays above.
constexpr float lip = 6;

// The sprite is found through the tone's name, so a tone used here needs a picture called "Round"
// and that name.
Widget Disc(const Ref<Node>& parent, std::string name, Tone tone) {
  return Picture(parent, std::move(name), SpriteNamed(fmt::format("Widgets/Round{}", ColorsOf(tone).name)));
}

Widget Caption(const Widget& button, std::string name, std::string text, float size, Tone tone) {
  return tone == Tone::Cream ? Label(button, std::move(name), std::move(text), size)
                             : Heading(button, std::move(name), std::move(text), size, tone);
}

}  // namespace

// Returns the widget it was given, so that callers can go on to size it in the same expression.
Widget Pressable(const Widget& widget) {
  CatchPointer(widget);
  widget->Add<Button>();
  widget->Add<Squash>();
  return widget;
}

Widget IconButton(const Ref<Node>& parent, std::string name, std::string_view icon, Tone tone, float size) {
  const Widget button = Pressable(Disc(parent, std::move(name), tone)).Sized(Vec2{size});
  Icon(button, "Icon", icon).Around(Anchor::center, {0, size * 0.04F}, Vec2{size * 0.62F});
  return button;
}

Widget TextButton(const Ref<Node>& parent, std::string name, std::string textName, std::string text, Tone tone,
                  const Vec2& size, std::string_view icon) {
  const Widget button = Pressable(Tile(parent, std::move(name), tone)).Sized(size);
  float left = 14;
  if (!icon.empty()) {
    const float iconSize = size.y * 0.66F;
    // Raised by half the lip, which puts the icon in the middle of the face and not of the whole
    // tile.
    Icon(button, "Icon", icon).At(Anchor::left, {left, lip / 2}, Vec2{iconSize});
    left += iconSize + 4;
  }
  // The caption takes what the icon leaves. At a height of 60 the icon is 39.6 wide and the
  // caption starts at 14 + 39.6 + 4 = 57.6; without an icon it starts at 14.
  Caption(button, std::move(textName), std::move(text), size.y * 0.38F, tone).Fill({left, lip + 4, 14, 5});
  return button;
}

Widget TileButton(const Ref<Node>& parent, std::string name, std::string_view icon, std::string textName,
                  std::string text, Tone tone, const Vec2& size) {
  // The caption's height is also kept free under the icon. A tile 100 high has a caption of 24, so
  // the icon ends 6 + 24 + 2 = 32 above the bottom edge.
  const float captionHeight = size.y * 0.24F;
  const Widget button = Pressable(Tile(parent, std::move(name), tone)).Sized(size);
  Icon(button, "Icon", icon).Fill({8, lip + captionHeight + 2, 8, 8});
  // The text grows with the tile up to 20, which it reaches at a height of about 133.
  Caption(button, std::move(textName), std::move(text), std::min(size.y * 0.15F, 20.0F), tone)
      .AlongBottom(lip + 3, captionHeight, 8);
  return button;
}

Widget CloseButton(const Widget& card) {
  constexpr float size = 64;
  return IconButton(card, "Close", "Cross", Tone::Rose, size).Around(Anchor::topRight, {-6, 2}, Vec2{size}).Floating();
}

Widget CheckBox(const Ref<Node>& parent, std::string name, float size) {
  const Widget box = Sliced(parent, std::move(name), "Field", 20, size / 56).Sized(Vec2{size});
  CatchPointer(box);
  box->Add<Toggle>()->mark = Icon(box, "Mark", "Done").Fill(Insets::All(size / 12));
  box->Add<Squash>();
  return box;
}

void AddChosenMark(const Widget& flag, float below) {
  constexpr float badge = 30;
  constexpr float inset = 5;
  constexpr float fromCorner = 18;
  // Named by FlagGrid's constant, so that both sides use the same name. A radius of half the badge
  // makes the plate round, and "below" raises the mark: at 10 it sits 28 above the bottom edge.
  const Widget mark = Plate(flag, std::string(FlagGrid::chosenMark), Palette::plum, badge / 2)
                          .Around(Anchor::bottomRight, {-fromCorner, below + fromCorner}, Vec2{badge});
  Icon(mark, "Tick", "Check").Fill(Insets::All(inset));
  // Starts out hidden, so a flag does not look chosen until something shows the mark.
  mark.Hidden();
}

Widget SliderBar(const Ref<Node>& parent, std::string name, const Vec2& size) {
  const Widget bar = Group(parent, std::move(name)).Sized(size);
  CatchPointer(bar);
  // A bar 40 high has a trough of 18 with 11 free above and below it.
  const float trough = size.y * 0.45F;
  const float beside = (size.y - trough) / 2;
  const Widget progress = ProgressBar(bar, "Trough", Tone::Rose, trough).Fill(Insets::All(beside));
  // Drawn in by half the handle's width at both ends, so that the handle stays within the bar when
  // its middle is at either end of the track.
  const Widget track = Group(bar, "Track").Fill({size.y / 2, 0, size.y / 2, 0});

  const Ref<Slider> slider = bar->Add<Slider>();
  // This path goes through the nodes inside ProgressBar, so renaming them there breaks the
  // slider's fill.
  slider->fill = progress["Fill Area/Fill"].Get<Image>();
  slider->handle = Disc(track, "Handle", Tone::Gold).Sized(Vec2{size.y}).Rect();
  return bar;
}

Widget TextInput(const Ref<Node>& parent, std::string name, const Vec2& size, float textSize) {
  // The frame's scale follows the height only up to 56; a taller box keeps it at 1.
  const Widget box = Sliced(parent, std::move(name), "Field", 20, std::min(size.y / 56, 1.0F)).Sized(size);
  CatchPointer(box);
  // Both lines get the same insets and style, so typed text begins just where the placeholder did.
  const auto line = [&](std::string lineName, const Color& color) {
    const Ref<Text> text = Label(box, std::move(lineName), "", textSize, color).Fill({12, 4, 12, 4}).Get<Text>();
    text->style.horizontal = Align::Start;
    // Typed markup has to appear as the characters it is made of and not change the style.
    text->style.richText = false;
    text->style.wraps = false;
    return text;
  };
  const Ref<Node> placeholder = line("Placeholder", mutedColor)->node;
  const Ref<Text> label = line("Text", Palette::ink);

  const Ref<InputField> field = box->Add<InputField>();
  field->placeholder = placeholder;
  field->label = label;
  return box;
}

}  // namespace sorvane::Widgets
