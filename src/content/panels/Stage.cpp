/*
 * Gives the panels their common beginnings: the managers they bind to, a fading overlay, and a
 * dialog with a title and a close button. Overlay and MenuDialog each put a Menu on the root node,
 * the component by which the menu manager handles a panel. AfterTutorial registers a control with
 * the tutorial and hands it back, so it can wrap a control in place.
 */
#include "content/panels/Panels.h"
#include "content/widgets/Motions.h"
#include "simulation/tutorial/TutorialManager.h"

namespace sorvane::Panels {

using namespace Widgets;

Stage::Stage(Ref<Node> canvas, const Ref<Node>& scriptsHolder)
    : canvas(std::move(canvas)),
      scripts(scriptsHolder),
      menus(Manager<MenuManager>()),
      lists(Manager<ScrollManger>()) {}

Widget Stage::AfterTutorial(const Widget& control) const {
  // A scene may have no tutorial; the control is then answered as it came.
  if (const Ref<TutorialManager> tutorial = scripts->Get<TutorialManager>()) {
    tutorial->backBtnsToDisable.push_back(control);
  }
  return control;
}

Widget Stage::Overlay(std::string name) const {
  const ClipPtr appear = AnimationClip::Make("Appear", Motions::openSeconds);
  appear->Opacity("", {{0, 0}, {Motions::openSeconds, 1}});
  const auto machine = StateMachine::Playing(appear);
  machine->AddBool("IsOpen");

  const Widget overlay = Group(canvas, std::move(name)).Hidden();
  overlay->Add<CanvasGroup>();
  overlay->Add<Animator>(machine);
  overlay->Add<Menu>();
  return overlay;
}

DialogParts Stage::MenuDialog(std::string name, const Vec2& size, std::string titleName, std::string title, Tone tone,
                              std::string cardName) const {
  const DialogParts dialog = Dialog(canvas, std::move(name), size, std::move(cardName));
  dialog.card.Around(Anchor::center, {0, -16}, size);
  Title(dialog.card, std::move(titleName), std::move(title), tone);
  // The Menu is added while the arguments are made, so the button leaves this very dialog.
  CloseButton(dialog.card).OnClick(menus, &MenuManager::LeaveMenu, dialog.root->Add<Menu>());
  return dialog;
}

}  // namespace sorvane::Panels
