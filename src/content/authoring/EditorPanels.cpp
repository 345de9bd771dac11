/*
 * Lays out the catalogue editor's whole canvas: an entry card on the left, a material card on the
 * right, tools along the top, a frame in the middle and a question for closing. Small helpers make
 * rows, fields and buttons, and the Add functions put them together. The controls are stored in
 * MaterialGenerator and SlotEditor, while clicks and changes call back into those two and into the
 * optimisers. The canvas, and the optimisers on the editor's node, must exist before
 * BuildEditorPanels runs.
 */
#include "content/authoring/EditorPanels.h"

#include "authoring/editor/MaterialGenerator.h"
#include "authoring/editor/SlotEditor.h"
#include "authoring/optimisers/AddMaterialToCanvasElement.h"
#include "authoring/optimisers/MeshOptimizerManager.h"
#include "authoring/optimisers/MeshRendererOptimizerManager.h"
#include "content/panels/ShopInterface.h"
#include "content/widgets/Widgets.h"
#include "interface/ClickedOnGuiElement.h"

namespace sorvane {
namespace {

using namespace Widgets;

constexpr Vec2 cardSize{320, 436};
constexpr float margin = 20;
constexpr float rowHeight = 40;

/// Lays rows down a card, from its top.
class Rows {
 public:
  explicit Rows(const Widget& card) : card(card) {}

  // Each call moves the offset on by the row's height and a gap of 6, so the order of calls is the
  // order down the card. The entry card's six rows of 40 and two of 56 end at 410 of its 436, so a
  // new row there needs a taller card.
  Widget Next(std::string name, float height = rowHeight) {
    const Widget row = Group(card, std::move(name)).AlongTop(offset, height, margin);
    offset += height + 6;
    return row;
  }

  Widget Captioned(std::string name, std::string caption, float height = rowHeight) {
    const Widget row = Next(std::move(name), height);
    // Aligned to the start, the caption leaves the row's right end to the control that the caller
    // anchors there.
    Label(row, "Caption", std::move(caption), 18).Get<Text>()->style.horizontal = Align::Start;
    return row;
  }

 private:
  Widget card;
  float offset = 16;
};

Widget SideCard(const Ref<Node>& canvas, std::string name, const Vec2& corner, float x) {
  return Card(canvas, std::move(name)).At(corner, {x, -12}, cardSize);
}

// The field hangs from the row's right end and `x` shifts it, so two can share a row: the tiling
// fields, each 90 wide, sit at -98 and 0 with 8 between them.
Ref<InputField> NumberField(const Widget& row, std::string name, float x, float width) {
  const Vec2 size{width, rowHeight};
  const Widget field = TextInput(row, std::move(name), size, 19).At(Anchor::right, {x, 0}, size);
  Icon(field, "Invalid", "Alert").Around(Anchor::topRight, {-6, -8}, Vec2{28}).Hidden();
  field.Get<InputField>()->maxLength = 12;
  return field.Get<InputField>();
}

// The anchor alone places the button in its row. Save and SaveAsNew take 104 and 168 of the 280
// that the card's margins leave, which keeps 8 between them.
Widget SmallButton(const Widget& row, std::string name, std::string text, Tone tone, const Vec2& anchor, float width) {
  const Vec2 size{width, 48};
  return TextButton(row, std::move(name), "Text", std::move(text), tone, size).At(anchor, {}, size);
}

Widget Arrow(const Widget& row, std::string name, bool left) {
  constexpr float size = 42;
  return IconButton(row, std::move(name), left ? "Back" : "Next", Tone::Sky, size)
      .At(left ? Anchor::left : Anchor::right, {}, Vec2{size});
}

void AddEntryCard(const Ref<MaterialGenerator>& editor) {
  Rows rows(SideCard(editor->canvas, "Entry", Anchor::topLeft, 16));
  editor->title = Label(rows.Next("Heading"), "Title", "Pick an entry", 25, Palette::rose).Get<Text>();
  // The input is called "Field" in each of these rows, so only the row's own name tells one from
  // another.
  const auto number = [&](const char* name, const char* caption) {
    return NumberField(rows.Captioned(name, caption), "Field", 0, 130);
  };
  editor->price = number("Price", "Price");
  editor->exp = number("Experience", "Experience");
  editor->unlockAfterLvl = number("Level", "Unlock level");
  editor->secForCreation = number("Seconds", "Build seconds");

  const Widget thumb = rows.Captioned("Thumbnail", "New picture on saving");
  editor->createThumb = CheckBox(thumb, "CreateThumb", 36).At(Anchor::right, {}, Vec2{36}).Get<Toggle>();

  const Widget saving = rows.Next("Saving", 56);
  SmallButton(saving, "Save", "Save", Tone::Mint, Anchor::left, 104).OnClick(editor, &MaterialGenerator::Save);
  SmallButton(saving, "SaveAsNew", "Save as new", Tone::Gold, Anchor::right, 168)
      .OnClick(editor, &MaterialGenerator::SaveAsNew);

  const Widget order = rows.Next("Order", 56);
  // One method serves both arrows, and the bound flag gives it the direction: true for left.
  editor->moveLeftBtn = Arrow(order, "MoveLeft", true).OnClick(editor, &MaterialGenerator::MoveLeftRight, true);
  editor->moveRightBtn = Arrow(order, "MoveRight", false).OnClick(editor, &MaterialGenerator::MoveLeftRight, false);
  SmallButton(order, "Delete", "Delete", Tone::Rose, Anchor::center, 130)
      .OnClick(editor, &MaterialGenerator::DeleteCurrenElement);
}

/// A name between two arrows.
Ref<Text> Stepper(const Widget& row, const Ref<SlotEditor>& slots, void (SlotEditor::*step)(int)) {
  Plate(row, "Well", wellColor, rowHeight / 2).Fill({10, 0, 10, 0});
  Arrow(row, "Previous", true).OnClick(slots, step, -1);
  Arrow(row, "Next", false).OnClick(slots, step, 1);
  // The insets of 46 keep the name off the arrows, which are 42 wide.
  return Label(row, "Name", "", 18).Fill({46, 4, 46, 4}).Get<Text>();
}

Ref<SlotEditor> AddMaterialCard(const Ref<Node>& canvas) {
  const Widget card = SideCard(canvas, "Material", Anchor::topRight, -16);
  // The component sits on the card itself and not on Controls, which starts hidden, so hiding the
  // controls does not hide their owner.
  Ref<SlotEditor> slots = card->Add<SlotEditor>();
  Label(Rows(card).Next("Heading"), "Title", "Material", 25, Palette::rose);
  // The inset is the heading's row and its gap, 46. The second Rows starts again at 16 inside this
  // group, so its first row lands at 62, just where the heading's Rows would have gone on. Its
  // eight rows end at 424 of the card's 436.
  slots->controls = Group(card, "Controls").Fill({0, 0, 0, rowHeight + 6}).Hidden();

  Rows rows{Widget(slots->controls)};
  slots->slotName = Stepper(rows.Next("Slot"), slots, &SlotEditor::StepSlot);
  slots->textureName = Stepper(rows.Next("Texture"), slots, &SlotEditor::StepTexture);
  const Widget tiling = rows.Captioned("Tiling", "Tiling");
  slots->tileX = NumberField(tiling, "X", -98, 90);
  slots->tileY = NumberField(tiling, "Y", 0, 90);
  // Both fields must be stored by now, since the loop reads them back to bind them to one handler.
  for (const Ref<InputField>& field : {slots->tileX, slots->tileY})
    field->onChanged.Add(slots, &SlotEditor::ApplyTiling);

  // A dark edge and a light ring inside it, so that a white swatch on the white card, or a dark one, still reads as a
  // colour and not as an empty field.
  const Widget rim =
      Plate(rows.Captioned("Colour", "Colour"), "Rim", Palette::plum, 17).At(Anchor::right, {}, {188, 34});
  // The insets shrink 188 by 34 to 182 by 28 for the ring, then to 178 by 24 for the swatch.
  const Widget ring = Plate(rim, "Ring", Colors::white, 15).Fill(Insets::All(3));
  slots->swatch = Plate(ring, "Swatch", Colors::white, 13).Fill(Insets::All(2)).Get<Image>();
  // The name is the row's name and its caption alike. The sliders are as wide as the rim above
  // them, so the column lines up.
  const auto slider = [&](const char* name) {
    constexpr Vec2 size{188, 34};
    Ref<Slider> made = SliderBar(rows.Captioned(name, name), "Slider", size).At(Anchor::right, {}, size).Get<Slider>();
    made->onChanged.Add(slots, &SlotEditor::ApplyFinish);
    return made;
  };
  slots->red = slider("Red");
  slots->green = slider("Green");
  slots->blue = slider("Blue");
  slots->specular = slider("Specular");
  return slots;
}

/// The corners of what a thumbnail will show.
void AddThumbFrame(const Ref<Node>& canvas) {
  // Derived from MaterialGenerator's own constant, so the frame follows when that share is
  // changed.
  constexpr float side = 720 * MaterialGenerator::thumbShare;
  const Widget frame = Group(canvas, "ThumbFrame").Around(Anchor::center, {}, Vec2{side});
  // Each corner gets a flat bar and an upright one, anchored to the same point, so the pair makes
  // an L that opens inward.
  for (const Vec2& corner : {Anchor::bottomLeft, Anchor::bottomRight, Anchor::topLeft, Anchor::topRight}) {
    for (const Vec2& size : {Vec2{36, 5}, Vec2{5, 36}})
      Plate(frame, "Corner", Palette::rose, 2.5F).At(corner, {}, size);
  }
}

void AddTools(const Ref<MaterialGenerator>& editor) {
  const Ref<Node>& scripts = editor->node;
  // The card is sized to its row: buttons of 64, 150, 146 and 168 with three gaps of 8 make 552,
  // which is 576 less 12 on either side. Another tool, or a longer text, needs a wider card.
  const Widget card = Card(editor->canvas, "Tools").At(Anchor::top, {0, -12}, {576, 128});
  const Widget row = Row(card, "Buttons", 8).AlongTop(12, 48, 12);
  const auto tool = [&](const char* name, const char* text, Tone tone, float width) {
    return TextButton(row, name, "Text", text, tone, {width, 46});
  };
  tool("Fit", "Fit", Tone::Sky, 64).OnClick(editor, &MaterialGenerator::FitToThumb);
  // The optimisers are fetched once, while the canvas is built, and not at each click.
  tool("MergeMeshes", "Merge street", Tone::Cream, 150)
      .OnClick(scripts->Get<MeshOptimizerManager>(), &SceneOptimizer::Optimize);
  tool("SetFlags", "Street flags", Tone::Cream, 146)
      .OnClick(scripts->Get<MeshRendererOptimizerManager>(), &SceneOptimizer::Optimize);
  tool("CanvasMaterial", "Canvas material", Tone::Cream, 168)
      .OnClick(scripts->Get<AddMaterialToCanvasElement>(), &SceneOptimizer::Optimize);
  editor->status =
      Label(card, "Status", "Choose a category, then an entry.", 18).AlongBottom(10, 54, margin).Get<Text>();
}

/// Asks before the window closes on edits that are not saved, as the shop asks before it closes.
void AddUnsavedCard(const Ref<MaterialGenerator>& editor) {
  const auto [dialog, buttons] =
      QuestionDialog(editor->canvas, "UnsavedCard", 450, "Save", {"Question", "Close without saving?"},
                     {"Hint", "The catalogue has changes that are not saved yet."});
  TextButton(buttons, "KeepEditing", "Text", "Keep editing", Tone::Mint, {240, 68})
      .OnClick(editor, &MaterialGenerator::KeepEditing);
  // CloseWithoutSaving is bound as a plain function, without the editor as its receiver, unlike
  // the button before it.
  TextButton(buttons, "CloseWithoutSaving", "Text", "Close", Tone::Rose, {200, 68})
      .OnClick(std::function<void()>(&MaterialGenerator::CloseWithoutSaving));
  editor->unsavedCard = dialog.root;
}

}  // namespace

void BuildEditorPanels(const Ref<MaterialGenerator>& editor) {
  editor->canvas->Add<ClickedOnGuiElement>();
  AddThumbFrame(editor->canvas);
  // Has to run before the loop below, which finds the two trays, and the Close button in each, by
  // name.
  BuildBuildingLists(editor->canvas, editor->node);
  // Nothing here would open a closed list again.
  for (const char* tray : {"CategoryScroll", "ElementScroll"})
    editor->canvas->Find(tray)->Find("Close")->SetActive(false);
  AddEntryCard(editor);
  editor->slotEditor = AddMaterialCard(editor->canvas);
  AddTools(editor);
  AddUnsavedCard(editor);
}

}  // namespace sorvane
