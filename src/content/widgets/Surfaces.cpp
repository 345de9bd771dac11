/*
 * Assembles the visible widgets from sprites, text and plain rectangles. Images made through Shown
 * let the pointer pass, and CatchPointer turns blocking on where it is wanted. Sliced turns corner
 * sizes into sprite borders, and plates, cards, tiles and bars build on it. Dialog joins a shade
 * and a card under one animated root, and QuestionDialog fills such a card. A card must be sized
 * before Title is called, because the awning and the sign are worked out from its width.
 */
#include <fmt/format.h>

#include "content/widgets/Motions.h"
#include "content/widgets/Skins.h"
#include "engine/base/Log.h"
#include "engine/platform/Resources.h"

namespace sorvane::Widgets {
namespace {

/// Measures of the art, in canvas units.
constexpr float plateCorner = 32;
constexpr float tileCorner = 28;
constexpr float cardCorner = 60;
constexpr float cardShadow = 24;

constexpr float stripeWidth = 58;

Widget Shown(const Ref<Node>& parent, std::string name, SpritePtr sprite, const Color& tint) {
  const Widget widget = Group(parent, std::move(name));
  widget->Add<Image>(std::move(sprite), tint)->blocksPointer = false;
  return widget;
}

Widget Awning(const Widget& card, Tone tone) {
  constexpr float overhang = 14;
  constexpr float rise = 22;
  const Widget awning = Group(card, "Awning").AlongTop(-rise, awningDepth + rise, -overhang).Floating();

  // The count is odd, so both ends take the tone's colour: a card 620 wide gives 2 * 5 + 1 = 11
  // stripes. sizeDelta is the full width only while the card's anchors lie on one point, as Sized
  // and Around leave them.
  const int stripes = RoundToInt(card.Rect().sizeDelta.x / stripeWidth / 2) * 2 + 1;
  for (int stripe = 0; stripe < stripes; ++stripe) {
    const bool atEnd = stripe == 0 || stripe == stripes - 1;
    const Widget cloth = Shown(awning, "Stripe", SpriteNamed(atEnd ? "Widgets/AwningEnd" : "Widgets/Awning"),
                               stripe % 2 == 0 ? ColorsOf(tone).face : Colors::white);
    const auto share = [&](int edge) { return static_cast<float>(edge) / static_cast<float>(stripes); };
    cloth.Rect().Stretch({}, {share(stripe), 0}, {share(stripe + 1), 1});
    if (stripe == stripes - 1) cloth->SetLocalScale({-1, 1, 1});
  }
  return awning;
}

StateMachinePtr SpringOpen(const std::string& parameter, const std::string& card) {
  using Motions::closeSeconds, Motions::openSeconds;
  const ClipPtr opening = AnimationClip::Make("Opening", openSeconds);
  // Opacity acts on the animator's own node, which needs a CanvasGroup, and the scale acts on the
  // card. The card closes at 0.8 but opens from 0.6, a jump that falls where the opacity is 0.
  opening->Opacity("", {{0, 0}, {openSeconds / 2, 1}}).UniformScale(card, {{0, 0.6F}, {openSeconds, 1, Ease::OutBack}});
  const ClipPtr closing = AnimationClip::Make("Closing", closeSeconds);
  closing->Opacity("", {{0, 1}, {closeSeconds, 0, Ease::In}})
      .UniformScale(card, {{0, 1}, {closeSeconds, 0.8F, Ease::In}});
  return Motions::OpenClose(parameter, opening, closing, "ResetObject");
}

}  // namespace

const ToneColors& ColorsOf(Tone tone) {
  // Kept in the order of Tone, whose value is the index. A new tone needs an entry here and a
  // larger array, or at() throws std::out_of_range.
  static constexpr std::array<ToneColors, 6> tones{{
      {"Rose", Color::Hex(0xF2709A), Color::Hex(0xA62F5C)},
      {"Mint", Color::Hex(0x55CBA4), Color::Hex(0x1C7D61)},
      {"Gold", Color::Hex(0xFBBF45), Color::Hex(0xA5640C)},
      {"Sky", Color::Hex(0x62BBEE), Color::Hex(0x25699F)},
      {"Plum", Color::Hex(0x9559A8), Color::Hex(0x4A1F48)},
      {"Cream", Palette::cream, Palette::plum},
  }};
  return tones.at(static_cast<std::size_t>(tone));
}

SpritePtr SpriteNamed(std::string_view name) {
  const std::string path = fmt::format("Sprites/{}", name);
  SpritePtr sprite = Sprite::Load(path, {}, artDensity);
  // A damaged picture has been reported as such already; only a missing one is a fault of the game.
  if (!sprite && !Resources::Exists(path, ".png")) Log::Error(fmt::format("There is no sprite \"{}\".", name));
  return sprite;
}

SpritePtr IconNamed(std::string_view name) { return SpriteNamed(fmt::format("Icons/{}", name)); }

Widget Sliced(const Ref<Node>& parent, std::string name, std::string_view skin, float corner, float scale,
              const Color& tint) {
  SpritePtr sprite = SpriteNamed(fmt::format("Widgets/{}", skin));
  if (sprite) {
    // The border counts pixels of the art, and pixelsPerUnit sets how large they are drawn. A
    // Plate of radius 4 has scale 0.125, so its border of 64 pixels at 16 to the unit makes 4
    // units.
    sprite->border = Insets::All(corner * artDensity);
    sprite->pixelsPerUnit = artDensity / scale;
  }
  return Shown(parent, std::move(name), std::move(sprite), tint);
}

void CatchPointer(const Widget& widget) {
  const Ref<Image> image = widget.Get<Image>();
  (image ? image : widget->Add<Image>(nullptr, Colors::clear))->blocksPointer = true;
}

Widget Group(const Ref<Node>& parent, std::string name) {
  return Widget(UiRect::AddChild(parent, std::move(name))->node).Fill();
}

Widget Picture(const Ref<Node>& parent, std::string name, SpritePtr sprite, const Color& tint) {
  const Widget picture = Shown(parent, std::move(name), std::move(sprite), tint);
  const Ref<Image> image = picture.Get<Image>();
  image->keepsAspect = true;
  // An image without a sprite is a plain rectangle of its colour, like the shade in Dialog, so it
  // is switched off here.
  image->SetEnabled(image->sprite != nullptr);
  return picture;
}

Widget Icon(const Ref<Node>& parent, std::string name, std::string_view icon) {
  return Picture(parent, std::move(name), IconNamed(icon));
}

Widget Plate(const Ref<Node>& parent, std::string name, const Color& color, float radius) {
  return Sliced(parent, std::move(name), "Plate", plateCorner, radius / plateCorner, color);
}

Widget Card(const Ref<Node>& parent, std::string name) {
  const Widget card = Group(parent, std::move(name));
  CatchPointer(card);
  // The skin reaches 24 units past the card for its shadow, while the pointer is caught by the
  // card's own rectangle. Floating keeps the skin out of a layout added to the card.
  Sliced(card, "Skin", "Card", cardCorner).Fill(Insets::All(-cardShadow)).Floating();
  return card;
}

Widget Tile(const Ref<Node>& parent, std::string name, Tone tone) {
  return Sliced(parent, std::move(name), fmt::format("Tile{}", ColorsOf(tone).name), tileCorner);
}

Widget Rays(const Ref<Node>& parent, const Color& color) {
  const Widget rays = Picture(parent, "Rays", SpriteNamed("Widgets/Rays"), color);
  rays->Add<Animator>(Motions::Spin(24));
  return rays;
}

Widget Label(const Ref<Node>& parent, std::string name, std::string text, float size, const Color& color) {
  const Widget label = Group(parent, std::move(name));
  label->Add<Text>(std::move(text), size, color)->style.bold = true;
  return label;
}

Widget Heading(const Ref<Node>& parent, std::string name, std::string text, float size, Tone tone) {
  const Widget heading = Label(parent, std::move(name), std::move(text), size, Colors::white);
  const Ref<Text> letters = heading.Get<Text>();
  letters->outlineColor = letters->shadowColor = ColorsOf(tone).outline;
  letters->outlineWidth = size / 10;
  letters->shadowOffset = {0, -size / 14};
  return heading;
}

Widget Title(const Widget& card, std::string textName, std::string text, Tone tone) {
  const Widget awning = Awning(card, tone);
  if (textName.empty()) return awning;

  // A card 620 wide gets the full 380 and one of 450 gets 300; a sign needs a card wider than 150.
  const float width = std::min(card.Rect().sizeDelta.x - 150, 380.0F);
  const Widget sign = Sliced(awning, "Sign", "Sign", 34).Around(Anchor::top, {0, -18}, {width, 74});
  Heading(sign, std::move(textName), std::move(text), 32).Fill({28, 14, 28, 10}).Get<Text>()->style.wraps = false;
  return awning;
}

Widget PriceTag(const Ref<Node>& parent, std::string name, std::string_view icon, std::string textName,
                const Vec2& size) {
  const Widget tag = Plate(parent, std::move(name), wellColor, size.y / 2).Sized(size);
  // At height 32 the icon is 38.4 across with its middle 14.4 from the left, so it juts 4.8 past
  // that end, and the text's area starts at 32.
  Icon(tag, "Icon", icon).Around(Anchor::left, {size.y * 0.45F, 0}, Vec2{size.y * 1.2F});
  const Widget amount = Label(tag, std::move(textName), "", size.y * 0.6F).Fill({size.y, 0, size.y / 4, 0});
  amount.Get<Text>()->style.wraps = false;
  return tag;
}

Widget ProgressBar(const Ref<Node>& parent, std::string name, Tone tone, float height) {
  const float rim = height / 8;
  const Widget bar = Plate(parent, std::move(name), Palette::plum, height / 2).Sized({200, height});
  const Widget area = Group(bar, "Fill Area").Fill(Insets::All(rim));
  // The corner of 16 is scaled to half the inner height, which rounds the ends fully: height 24
  // leaves 18 inside, giving scale 0.5625 and corners of 9. The width may be changed afterwards,
  // but rim and corners are fixed for this height.
  const Ref<Image> fill = Sliced(area, "Fill", "Bar", 16, (height - 2 * rim) / 32, ColorsOf(tone).face).Get<Image>();
  fill->fill = Image::Fill::Horizontal;
  fill->fillAmount = 0;
  return bar;
}

DialogParts Dialog(const Ref<Node>& parent, std::string name, const Vec2& size, std::string cardName,
                   std::string parameter) {
  DialogParts dialog;
  dialog.root = Group(parent, std::move(name)).Hidden();
  dialog.root->Add<CanvasGroup>();
  dialog.shade = Group(dialog.root, "Shade");
  dialog.shade->Add<Image>(nullptr, shadeColor);
  dialog.card = Card(dialog.root, cardName).Sized(size);
  // cardName is also the animator's path to the card, so the node must keep this name and its
  // place below the root to be scaled.
  dialog.root->Add<Animator>(SpringOpen(parameter, cardName));
  return dialog;
}

QuestionParts QuestionDialog(const Ref<Node>& parent, std::string name, float height, std::string_view icon,
                             NamedText question, NamedText hint) {
  constexpr float width = 620;
  const DialogParts dialog = Dialog(parent, std::move(name), {width, height});
  Title(dialog.card, {}, {}, Tone::Plum);
  // From the top, the icon takes 70 to 200, the question 200 to 250 and the hint 252 to 316, while
  // the buttons take 36 to 104 from the bottom. With a height below 420 the hint and the buttons
  // overlap.
  Icon(dialog.card, "Icon", icon).Around(Anchor::top, {0, -135}, {130, 130});
  Label(dialog.card, std::move(question.name), std::move(question.text), 30).AlongTop(200, 50, 40);
  Label(dialog.card, std::move(hint.name), std::move(hint.text), 21).AlongTop(252, 64, 60).Get<Text>()->color =
      mutedColor;
  return {dialog, Row(dialog.card, "Buttons", 24).AlongBottom(36, 68)};
}

}  // namespace sorvane::Widgets
