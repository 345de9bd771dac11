#include "content/panels/HostCards.h"

#include <cstdlib>
#include <optional>

#include "content/widgets/Motions.h"
#include "content/widgets/Widgets.h"
#include "core/LanguageManager.h"
#include "designer/interface/language/LanguageManager.h"
#include "interface/ClickedOnGuiElement.h"

namespace sorvane {
namespace {

using namespace Widgets;

constexpr int overEverything = 100;

/// The card comes after the scene's texts were translated, so it translates its own. The designer has texts of its
/// own, known by their places in its language files.
std::string Translated(const std::string& name, const std::string& english,
                       std::optional<Kestrova::Phrase> inDesigner = {}) {
  if (const Ref<LanguageManager> language = LanguageManager::Instance()) return language->Translated(name, english);
  if (inDesigner && Scene::Single<Kestrova::LanguageManager>()) {
    return Kestrova::LanguageManager::Translated(*inDesigner, english);
  }
  return english;
}

Widget AddText(const Widget& card, const std::string& name, const std::string& english, float size,
               std::optional<Kestrova::Phrase> inDesigner = {}) {
  return Label(card, name, Translated(name, english, inDesigner), size);
}

/// With the player's home folder as "~".
std::string ShownPath(const Path& file) {
  const std::string path = file.string();
  const char* home = std::getenv("HOME");
  const std::string prefix = home && *home ? std::string(home) + "/" : "";
  return !prefix.empty() && path.starts_with(prefix) ? "~/" + path.substr(prefix.size()) : path;
}

/// The cards come up over the shop, which lies across the screen, and over the designer, which stands up on it: they
/// take the size of the shop's dialogs on either.
Ref<Canvas> CardCanvas(std::string name) {
  const Ref<Canvas> canvas = Canvas::Create(std::move(name), Canvas::Mode::Overlay);
  canvas->order = overEverything;
  canvas->referenceSize = {720, 720};
  canvas->node->Add<ClickedOnGuiElement>();  // What is pressed on a card is not also pressed on the shop under it.
  return canvas;
}

}  // namespace

Ref<Node> ShowVideoCard(float seconds) {
  const Ref<Canvas> canvas = CardCanvas("VideoCard");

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
  filling->Fill("Fill Area/Fill", {{0, 0.05F}, {seconds, 1}});
  ProgressBar(dialog.card, "Bar", Tone::Mint, 30)
      .AlongBottom(44, 30, 70)
      ->Add<Animator>(StateMachine::Playing(filling));

  dialog.root->SetActive(true);
  dialog.root.Get<Animator>()->SetBool("IsOpen", true);
  return canvas->node;
}

Ref<Node> AskToLeave(const std::function<void()>& leave) {
  const Ref<Canvas> canvas = CardCanvas("LeaveCard");
  const auto [dialog, buttons] = QuestionDialog(
      canvas->node, "AskToLeave", 450, "Door",
      {"_leaveQuestion", Translated("_leaveQuestion", "Close the shop for now?")},
      {"_leaveHint", Translated("_leaveHint", "Your shop is saved, and its racks go on selling while you are away.")});
  TextButton(buttons, "StayBtn", "_leaveStay", Translated("_leaveStay", "Stay"), Tone::Mint)
      .OnClick(std::function<void()>([card = canvas->node] { card->Destroy(); }));
  TextButton(buttons, "LeaveBtn", "_leaveClose", Translated("_leaveClose", "Close"), Tone::Rose)
      .OnClick(std::function<void()>(leave));

  dialog.root->SetActive(true);
  dialog.root.Get<Animator>()->SetBool("IsOpen", true);
  return canvas->node;
}

Ref<Node> TellWherePictureIs(const Path& picture, bool opened) {
  using Kestrova::Phrase;
  const Ref<Canvas> canvas = CardCanvas("PictureCard");
  const DialogParts dialog = Dialog(canvas->node, "Saved", {620, 490});
  Title(dialog.card, {}, {}, Tone::Sky);
  Icon(dialog.card, "Icon", "Picture").Around(Anchor::top, {0, -130}, {120, 120});
  AddText(dialog.card, "_pictureSaved", "Your picture is saved", 30, Phrase::PictureSaved).AlongTop(196, 50, 40);
  // A home outside the player's folder is shown whole; its path goes on to a second line after a "/" rather than
  // shrinking out of reading in a small window.
  Label(dialog.card, "Path", ShownPath(picture), 21).AlongTop(248, 64, 40);
  if (opened) {
    AddText(dialog.card, "_pictureShown", "Your picture viewer shows it too.", 21, Phrase::PictureShown)
        .AlongTop(318, 36, 60)
        .Get<Text>()
        ->color = mutedColor;
  }

  TextButton(dialog.card, "OkBtn", "_pictureOk", Translated("_pictureOk", "OK", Phrase::Ok), Tone::Mint)
      .AlongBottom(36, 68, 200)
      .OnClick(std::function<void()>([card = canvas->node] { card->Destroy(); }));

  dialog.root->SetActive(true);
  dialog.root.Get<Animator>()->SetBool("IsOpen", true);
  return canvas->node;
}

}  // namespace sorvane
