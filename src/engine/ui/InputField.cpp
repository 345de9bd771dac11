/*
 * Edits a line of text from the keys and typed characters of each frame, and draws the caret or
 * the selection over the label. While editing, a frame first checks that the field may go on, then
 * applies the keys, and last places the caret, which needs the layout of the new text. The value
 * is UTF-8 but the caret counts characters, so each edit decodes, changes and encodes the text
 * again. Every change goes through `SetValue`, which keeps the label and the caret in step.
 */
#include "engine/ui/InputField.h"

#include "engine/base/Strings.h"
#include "engine/platform/Devices.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Image.h"

namespace sorvane {
namespace {

constexpr float caretWidth = 2;
constexpr float selectionOpacity = 0.25F;
constexpr int framesPerBlink = 30;

}  // namespace

void InputField::SetValue(std::string newValue) {
  const bool changed = newValue != value;
  value = std::move(newValue);
  // A shorter text may end before the old caret, and inserting or erasing past the end would
  // throw.
  caret = std::min(caret, DecodeUtf8(value).size());
  Show();
  if (changed) onChanged(value);
}

void InputField::OnClick() {
  // `exchange` returns the former state, so the first click selects a value that is not empty, and
  // a further click drops the selection.
  allSelected = !std::exchange(editing, true) && !value.empty();
  caret = DecodeUtf8(value).size();
}

void InputField::OnFrame() {
  if (!editing) return;
  // Without a press in this frame the field's own node stands in, which passes the test below.
  const Ref<Node> pressedOn = Devices::ButtonPressed(0) ? UiEvents::NodeAt(Devices::PointerPosition()) : node;
  if (!pressedOn || !pressedOn->IsInside(*node) || !Usable() || !UiEvents::Enabled()) {
    EndEditing();
    return;
  }
  ApplyKeys();
  ShowCaret();
  // Comes after the keys, so `onEndEdit` gets what was typed in the same frame.
  if (Devices::KeyPressed(KeyCode::Return)) EndEditing();
}

void InputField::ApplyKeys() {
  using Devices::KeyPressed;
  std::u32string characters = DecodeUtf8(value);
  const std::u32string typed = DecodeUtf8(Devices::TypedText());
  // Clears the selection before the key acts; Backspace and Delete then find an empty text and
  // remove nothing more.
  if (allSelected && (!typed.empty() || KeyPressed(KeyCode::Backspace) || KeyPressed(KeyCode::Delete))) {
    characters.clear();
    caret = 0;
    allSelected = false;
  }
  for (const char32_t character : typed) {
    if (character >= U' ' && std::ssize(characters) < maxLength) characters.insert(caret++, 1, character);
  }

  if (KeyPressed(KeyCode::Backspace) && caret > 0) characters.erase(--caret, 1);
  if (KeyPressed(KeyCode::Delete)) characters.erase(caret, 1);
  const auto moveOn = [&](KeyCode key, std::size_t place) {
    if (!KeyPressed(key)) return;
    caret = std::min(place, characters.size());
    allSelected = false;
  };
  // The caret is unsigned: at 0 this gives 1 - 1 = 0 instead of wrapping round.
  moveOn(KeyCode::Left, std::max<std::size_t>(caret, 1) - 1);
  moveOn(KeyCode::Right, caret + 1);
  moveOn(KeyCode::Home, 0);
  moveOn(KeyCode::End, characters.size());
  SetValue(EncodeUtf8(characters));
}

void InputField::EndEditing() {
  // Ending twice, as by Return and then by disabling, raises the event once.
  if (!std::exchange(editing, false)) return;
  if (caretRect) caretRect->node->SetActive(false);
  onEndEdit(value);
}

void InputField::Show() {
  if (placeholder) placeholder->SetActive(value.empty());
  if (!label) return;
  label->style.richText = false;
  label->text = value;
}

void InputField::ShowCaret() {
  if (!label) return;
  if (!caretRect) {
    caretRect = UiRect::AddChild(label->node, "Caret");
    caretRect->node->Add<Image>()->blocksPointer = false;
  }
  const TextLayout& layout = label->Layout();
  const Vec2 box = label->Area().Size();
  // Where an empty line would stand, with y negative below the top. For a centred text of size and
  // extent 24 in a box 40 high, y is -8 - 24 = -32, and the caret's top comes to -8.
  Vec2 pen{box.x * ShareOf(label->style.horizontal),
           -(box.y - layout.extent.y) * ShareOf(label->style.vertical) - layout.size};
  const float start = layout.glyphs.empty() ? pen.x : layout.glyphs.front().pen.x;
  pen.x = start;
  for (const TextLayout::Glyph& glyph : layout.glyphs) {
    if (glyph.character < caret) pen = glyph.pen + Vec2{glyph.advance, 0};
  }

  const float height = layout.extent.y / static_cast<float>(layout.lineCount);
  caretRect->Place(Anchor::topLeft, {allSelected ? start : pen.x, pen.y + layout.size},
                   {allSelected ? layout.extent.x : caretWidth, height});
  caretRect->node->Get<Image>()->color = label->color.WithAlpha(allSelected ? selectionOpacity : 1);
  // Frames 0 to 29 show the caret and 30 to 59 hide it; a selection does not blink.
  caretRect->node->SetActive(allSelected || Time::FrameCount() / framesPerBlink % 2 == 0);
}

}  // namespace sorvane
