/*
 * Puts up the designer's canvas and fills it with panels. The managers found on the scripts node
 * are gathered into one Workbench, which is handed to eight builders in turn; they hang widgets on
 * its canvas and bind clicks to its managers. The Workbench methods make the pieces the builders
 * share. Labels passed through Says pile up in the language manager, and their English text is
 * written only after the last builder has run.
 */
#include "content/designer/panels/Panels.h"

#include "designer/model/Keys.h"
#include "interface/ClickedOnGuiElement.h"

namespace sorvane::Kestrova {

using namespace Widgets;

void BuildPanels(const Ref<Node>& scripts, const Ref<ScrollMenager>& carousel) {
  const Ref<Canvas> canvas = Canvas::Create("Canvas", Canvas::Mode::Overlay);
  canvas->referenceSize = portraitCanvas;
  canvas->node->Add<ClickedOnGuiElement>();

  // The values are matched to the Workbench fields by position, so a new field needs its value at
  // the same place here.
  const Workbench bench{canvas->node,
                        scripts->Get<MenuMenager>(),
                        scripts->Get<ModelMenager>(),
                        scripts->Get<AccessoriesMenager>(),
                        scripts->Get<CameraMenager>(),
                        scripts->Get<RotationOfModel>(),
                        scripts->Get<CopyMenager>(),
                        scripts->Get<LanguageManager>(),
                        scripts->Get<FacebookManager>(),
                        carousel};
  for (const auto add : {AddPartPanels, AddMaterialEditors, AddAccessoryPanels, AddBottomMenu, AddSavePanels,
                         AddSharePanels, AddSettings, AddNotices}) {
    add(bench);
  }

  // If the file can't be read the list is empty, and the labels keep the text they were built
  // with.
  const std::vector<std::string> english = ReadLanguageFile("_uk").value_or(std::vector<std::string>{});
  for (const auto& [phrase, label] : bench.language->labels) {
    // A phrase's number is its line in the file. With 3 lines read, phrases 0 to 2 get text and
    // phrase 3 is passed over.
    if (const auto position = static_cast<std::size_t>(phrase); position < english.size())
      label->text = english[position];
  }
}

Widget Workbench::Panel(const std::string& name) const {
  const Widget panel = Group(canvas, name).Hidden();
  panel->Add<CanvasGroup>();
  panel->Add<Animator>(Motions::Slide("IsOpen", "", {0, 40}, {}, "ResetObject"));
  panel->Add<Menu>();
  return panel;
}

DialogParts Workbench::DialogPanel(const std::string& name, const Vec2& size, const std::string& cardName) const {
  DialogParts dialog = Dialog(canvas, name, size, cardName);
  dialog.root->Add<Menu>();
  // The cross is renamed because the panel builders look it up as "Back" to lift it above their
  // titles.
  CloseButton(dialog.card).OnClick(menus, &MenuMenager::BackToLastMenu)->name = "Back";
  return dialog;
}

Widget Workbench::Says(const Widget& widget, Phrase phrase) const {
  // The text is looked up now, so the widget must already have one; of several, just the first is
  // translated.
  language->labels.emplace_back(phrase, widget->GetInSubtree<Text>());
  return widget;
}

Widget Workbench::PhraseButton(const Ref<Node>& parent, const std::string& name, Phrase phrase, Tone tone,
                               const Vec2& size, std::string_view icon) const {
  const Widget button = Says(TextButton(parent, name, "Text", "", tone, size, icon), phrase);
  // Lettering follows the button's height: 88 gives about 30, 104 about 35.
  button["Text"].Get<Text>()->style.size = size.y * 0.34F;
  return button;
}

Widget Workbench::Hint(const Ref<Node>& parent, Phrase phrase) const {
  const Widget pill = Plate(parent, "Hint", Palette::plum.WithAlpha(0.85F), 38);
  Icon(pill, "Icon", "Hand").Around(Anchor::left, {42, 0}, {52, 52});
  Label(pill, "Text", "", 23, Colors::white).Fill({74, 6, 22, 6});
  return Says(pill, phrase);
}

void Workbench::AddKindButtons(const Widget& parent, int firstRow) const {
  int row = firstRow;
  for (const auto& [kind, icon] : {std::pair(Keys::rhinestones, "Gem"), std::pair(Keys::ribbons, "Bow")}) {
    const Widget button =
        IconButton(parent, kind, icon, Tone::Cream, toolSize).At(Anchor::topRight, ToolPlace(row++), Vec2{toolSize});
    button.OnClick(carousel, &ScrollMenager::RefreshScroll, kind);

    const Widget mark = Picture(button->Child(0), "Selected", SpriteNamed("Designer/Chosen")).Hidden();
    mark.Around(Anchor::center, {0, -1}, Vec2{toolSize * 1.16F});
    // Three lines tall, since most languages need three to say which part to tap.
    constexpr Vec2 hintSize{340, 100};
    // The offset cancels the button's own drop, so both hints stand at one height: row 1 is at
    // -138 and its hint 112 above that, row 2 at -252 and 226 above, which comes to -26 each time.
    Hint(mark, Phrase::PlaceHint).At(Anchor::right, {-toolSize - 22, -ToolPlace(row - 1).y - 26}, hintSize);
  }
}

}  // namespace sorvane::Kestrova
