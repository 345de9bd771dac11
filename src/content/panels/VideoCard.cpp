/*
 * Shows a card on a canvas of its own, with a bar that fills in the given seconds. The dialog
 * opens at once, without the menu manager. Nothing here takes it down when the bar is full: the
 * caller gets the canvas's node and decides when it goes.
 */
#include "content/panels/VideoCard.h"

#include "content/widgets/Motions.h"
#include "content/widgets/Widgets.h"
#include "core/LanguageManager.h"

namespace sorvane {
namespace {

using namespace Widgets;

constexpr int overEverything = 100;

Widget AddText(const Widget& card, const std::string& name, const std::string& english, float size) {
  const Ref<LanguageManager> language = LanguageManager::Instance();
  // Without a LanguageManager the English text is shown as it is.
  return Label(card, name, language ? language->Translated(name, english) : english, size);
}

}  // namespace

Ref<Node> ShowVideoCard(float seconds) {
  const Ref<Canvas> canvas = Canvas::Create("VideoCard", Canvas::Mode::Overlay);
  canvas->order = overEverything;

  const DialogParts dialog = Dialog(canvas->node, "StandIn", {620, 440});
  dialog.shade.Get<Image>()->color = Palette::ink;
  Title(dialog.card, {}, {}, Tone::Sky);
  Icon(dialog.card, "Icon", "Video").Around(Anchor::top, {0, -135}, {130, 130})->Add<Animator>(Motions::Pulse());
  AddText(dialog.card, "_videoStandIn", "This card stands in for a video.", 30).AlongTop(205, 60, 40);
  AddText(dialog.card, "_videoStandInHint", "There are no advertisements here. Your reward comes in a moment.", 21)
      .AlongTop(268, 70, 60)
      .Get<Text>()
      ->color = mutedColor;

  const ClipPtr filling = AnimationClip::Make("Filling", seconds);
  // The path leads from the bar, which bears the animator, down to its fill.
  filling->Fill("Fill Area/Fill", {{0, 0.05F}, {seconds, 1}});
  ProgressBar(dialog.card, "Bar", Tone::Mint, 30)
      .AlongBottom(44, 30, 70)
      ->Add<Animator>(StateMachine::Playing(filling));

  // This dialog has no Menu, so it is switched on and told to open by hand.
  dialog.root->SetActive(true);
  dialog.root.Get<Animator>()->SetBool("IsOpen", true);
  return canvas->node;
}

}  // namespace sorvane
