// What comes up by itself: the alert, the pop-up, the busy sign and the curtain that lifts at the start.

#include "content/designer/panels/Panels.h"

namespace sorvane::Kestrova {
namespace {

using namespace Widgets;

void AddAlert(const Workbench& bench) {
  const Widget card = bench.DialogPanel("Alert", {600, 460}, "Panel").card;
  Icon(card, "FacebookImage", "Globe").At(Anchor::top, {0, -36}, {110, 110});
  Label(Group(card, "Image").AlongTop(160, 130, 40), "Message", "", 30);
  bench.PhraseButton(card, "Ok", Phrase::Ok, Tone::Mint, {260, 88})
      .At(Anchor::bottom, {0, 44}, {260, 88})
      .OnClick(bench.menus, &MenuMenager::AlertClickOk, true);
}

void AddPopup(const Workbench& bench) {
  const Widget popup = Group(bench.canvas, "Popup");
  const Widget holder = Group(popup, "Holder").Around({0.5F, 0.36F}, {}, {580, 120});
  const Widget plate = Plate(holder, "Background", Colors::white, 60).Fill();
  // The plum plate is inset by 6 and its corner is 54, which is 60 - 6, so the white rim keeps an
  // even width round the corners.
  Heading(Plate(plate, "Image", Palette::plum, 54).Fill(Insets::All(6)), "Message", "", 30).Fill({36, 10, 36, 10});
  // The animator sits on the popup and moves "Holder" by its path, so that name must not change
  // alone.
  bench.menus->popupAnimator = popup->Add<Animator>(Motions::Pop("IsOpen", "Holder"));
}

/// It waits a moment before it shows, so that a quick print does not flash it.
void AddBusySign(const Workbench& bench) {
  const Widget sign = Group(bench.canvas, "Loading");
  sign->Add<CanvasGroup>();
  Icon(sign, "Spool", "Spool").Sized({110, 110})->Add<Animator>(Motions::Spin(1));
  const ClipPtr appearing = AnimationClip::Make("Opening", 0.6F);
  // The sign stays clear for 0.35 seconds and is solid at 0.6, so work that ends within 0.35
  // seconds never shows it. Closing takes no time.
  appearing->Opacity("", {{0.35F, 0}, {0.6F, 1}});
  const ClipPtr gone = AnimationClip::Make("Closing", 0);
  gone->Opacity("", {{0, 0}});
  sign->Add<Animator>(Motions::OpenClose("IsOpen", appearing, gone));
}

void AddCurtain(const Workbench& bench) {
  const Widget curtain = Group(bench.canvas, "LoadingLevel");
  // The image stays in place, fully clear, after the curtain has lifted, so it must not block the
  // pointer or it would swallow presses meant for the screen beneath.
  curtain->Add<Image>(nullptr, Palette::cream)->blocksPointer = false;
  // "Open" means lifted here: opening fades the cream out, and closing makes it solid at once, the
  // reverse of the busy sign.
  const ClipPtr lifting = AnimationClip::Make("Opening", 0.5F);
  lifting->Opacity("", {{0, 1}, {0.5F, 0, Ease::Out}});
  const ClipPtr down = AnimationClip::Make("Closing", 0);
  down->Opacity("", {{0, 1}});
  curtain->Add<Animator>(Motions::OpenClose("IsOpen", lifting, down));
}

}  // namespace

void AddNotices(const Workbench& bench) {
  AddAlert(bench);
  AddPopup(bench);
  AddBusySign(bench);
  Label(bench.canvas, "FPS", "", 24).At(Anchor::left, {10, 0}, {140, 40})->tag = "DebugMode";
  // Added last, so that the curtain is drawn over the other notices.
  AddCurtain(bench);
}

}  // namespace sorvane::Kestrova
