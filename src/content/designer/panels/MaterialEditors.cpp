// The two panels on which a material is changed, and the card that explains them the first time.

#include "content/designer/panels/Panels.h"
#include "designer/interface/SliderMenager.h"
#include "designer/model/DesignerGlobals.h"
#include "designer/model/Keys.h"

namespace sorvane::Kestrova {
namespace {

using namespace Widgets;

constexpr float swatchSize = 112;

/// The swatch "ImageMask" / "Image" behind a frame that rounds its corners.
Widget AddSwatch(const Ref<Node>& parent, const std::string& name) {
  // Children are drawn in order, so the frames come after the mask and cover the picture's
  // corners. The inset of 14 leaves 112 - 28 = 84 for the picture. "Select" lies over "Deselect"
  // and starts switched off. AddTutorial finds the picture by the path "ImageMask/Image", so these
  // names must stay in step with it.
  const Widget swatch = Group(parent, name).Sized(Vec2{swatchSize});
  const Widget mask = Group(swatch, "ImageMask").Fill(Insets::All(14));
  Group(mask, "Image")->Add<Image>()->blocksPointer = false;
  Heading(mask, "ID", "", 24)->tag = "DebugMode";
  Picture(swatch, "Deselect", SpriteNamed("Designer/SwatchFrame")).Fill();
  Picture(swatch, "Select", SpriteNamed("Designer/SwatchFrameChosen")).Fill().Get<Image>()->SetEnabled(false);
  return swatch;
}

void AddTileSlider(const Widget& holder) {
  const Widget bar = SliderBar(holder, "Slider", {480, 60}).At(Anchor::top, {0, -150}, {480, 60});
  const Ref<Slider> slider = bar.Get<Slider>();
  slider->wholeNumbers = true;
  // The range runs from the first value to the last, which needs valuesForTile to be in ascending
  // order. The starting value is set silently, and before the listener is added, so building the
  // panel does not count as a change by the player.
  slider->minValue = GlobalVariables::valuesForTile.front();
  slider->maxValue = GlobalVariables::valuesForTile.back();
  slider->SetValueSilently(slider->minValue);

  const Widget ticks = Group(bar, "Handlers").Fill({30, 0, 30, 0});
  // As the bar's second child, the tick group is drawn over the first one and under those that
  // follow.
  ticks->SetSiblingIndex(1);
  Plate(ticks, "Tick", Colors::white, 6).Hidden();
  const Ref<SliderMenager> steps = bar->Add<SliderMenager>();
  steps->sizeOfHolder = 0.18F;
  slider->onChanged.Add(steps, &SliderMenager::ChangedSliderValue);
}

void AddEditor(const Workbench& bench, const std::string& name) {
  const Widget panel = bench.Panel(name);
  const Widget holder = Group(panel, "Holder");
  const Widget row = Row(holder, "ButtonsHolder", 14).AlongTop(22, swatchSize);
  // A swatch's type is what its click passes to the carousel. Five swatches of 112 with gaps of 14
  // make a row 616 wide.
  for (const auto& [button, type] :
       {std::pair("Pattern", Keys::pattern), std::pair("Color1", Keys::redColor), std::pair("Color2", Keys::greenColor),
        std::pair("Color3", Keys::blueColor), std::pair("NormalDetail", Keys::detail)}) {
    const Widget swatch =
        Pressable(AddSwatch(row, button)).OnClick(bench.carousel, &ScrollMenager::RefreshScroll, type);
    if (type == Keys::detail) Icon(swatch, "Icon", "Spool").Around(Anchor::center, {}, {58, 58});
  }
  AddTileSlider(holder);

  // The panel needs two independent motions: "IsOpen" slides the whole of it, and "MoveLeft" works
  // the tile slider on a second layer. That layer is borrowed from another machine, so its
  // parameter has to be declared on this one. The path "Holder/Slider" must match the names given
  // above and in AddTileSlider.
  const StateMachinePtr machine = Motions::Slide("IsOpen", "", {0, 40}, {}, "ResetObject");
  machine->AddBool("MoveLeft");
  machine->AddLayer(1) = Motions::Pop("MoveLeft", "Holder/Slider")->Base();
  // The panel comes with an animator. It is destroyed at once, before the new one is added, so
  // that the two never drive the panel together.
  panel.Get<Animator>()->DestroyNow();
  panel->Add<Animator>(machine);
}

void AddTutorial(const Workbench& bench) {
  const DialogParts dialog = bench.DialogPanel("TutorialPattern", {620, 600}, "Panel");
  Title(dialog.card);
  // The title was added after the back button, which is moved to the end so that it is drawn on
  // top.
  dialog.card["Back"]->SetAsLastSibling();

  const Widget row = Row(dialog.card, "Swatches", 10).AlongTop(120, swatchSize);
  // Fills a swatch with a sample. Without a sprite it is a plain patch of the colour, while white
  // leaves a sprite's own colours as they are.
  const auto example = [&](const SpritePtr& sprite, const Color& color) {
    const Ref<Image> image = AddSwatch(row, "Swatch")["ImageMask/Image"].Get<Image>();
    image->sprite = sprite;
    image->color = color;
  };
  example(Sprite::Load("Textures/ChannelMapsPreview/Hearts"), Colors::white);
  example(nullptr, Palette::blush);
  example(nullptr, Palette::rose);
  example(Sprite::Load("Textures/DetailNormalMapsPreview/Satin"), Colors::white);
  // Child 3 is the fourth swatch, the satin one, marked with a spool like the editors' detail
  // swatch. Adding an example before it would shift the index.
  Icon(row->Child(3), "Icon", "Spool").Around(Anchor::center, {}, {58, 58});

  bench.Says(Label(dialog.card, "Text", "", 28).AlongTop(250, 190, 50), Phrase::PatternHint);
  bench.PhraseButton(dialog.card, "Ok", Phrase::Ok, Tone::Mint, {260, 88})
      .At(Anchor::bottom, {0, 44}, {260, 88})
      .OnClick(bench.menus, &MenuMenager::SetBackMenuForTutorial);
}

}  // namespace

void AddMaterialEditors(const Workbench& bench) {
  AddEditor(bench, "EditMaterialDress");
  AddEditor(bench, "EditMaterialAccessories");
  AddTutorial(bench);
}

}  // namespace sorvane::Kestrova
