/*
 * Runs the copy menu as a small state machine around currentButton: while it is empty a tap picks
 * the source, and once it is set a tap on another button pastes onto that part. Buttons and arrows
 * carry the keys of parts as their node names, which is how a tap leads to a worn part. Opening
 * the menu also turns the figure to her start view and holds off dragging until the menu is
 * hidden.
 */
#include "designer/model/view/CopyMenager.h"

#include "core/Input.h"
#include "designer/DesignerScene.h"
#include "designer/interface/AudioMenager.h"
#include "designer/interface/MenuMenager.h"
#include "designer/model/DesignerGlobals.h"
#include "designer/model/DesignerParser.h"
#include "designer/model/Keys.h"
#include "designer/model/view/CameraMenager.h"
#include "designer/model/view/RotationOfModel.h"
#include "engine/animation/Animator.h"

namespace sorvane::Kestrova {
namespace {

using namespace GlobalVariables;

// Leaves the images time to animate shut before their holder is switched off.
constexpr float closingSeconds = 0.6F;

Ref<Node> CopyMenuHolder() { return Turntable()->Find("CopyMenuHolder"); }

}  // namespace

void CopyMenager::OnStart() { CopyMenuHolder()->SetActive(false); }

void CopyMenager::ShowMenuForCopy(bool show) {
  // A close still waiting would otherwise hide a menu that was reopened within its 0.6 seconds.
  closing.Stop();
  currentButton = {};
  CopyMenuHolder()->SetActive(show);
  Manager<MenuMenager>()->RefreshWholeFigureControls();
  const Ref<RotationOfModel> turner = Manager<RotationOfModel>();
  turner->disableBothRotations = show;
  ShowHideButtonsForSleeves();
  if (!show) return;
  ShowImages(true);
  // Only dragging is disabled, so this turn and the easing of the tilt still run.
  turner->SetAngleForRotation(Keys::startPosition);
  turner->ResotreHorisontalRotation();
}

void CopyMenager::CloseCopyMenu() {
  // The arrows are found through the source button, so they are hidden before it is forgotten.
  if (currentButton) {
    for (const Ref<SplineWalker>& arrow : GetSplineWalkers(currentButton)) arrow->Hide();
  }
  currentButton = {};
  ShowImages(false);
  closing = CallAfter(closingSeconds, [this] { HideMenuForCopy(); });
}

void CopyMenager::ShowHideButtonsForSleeves() {
  for (const std::string& key : {Keys::leftSleeves, Keys::rightSleeves})
    CopyMenuHolder()->Find(key)->SetActive(dress->Worn(key) != nullptr);
}

void CopyMenager::ShowImages(bool open) const {
  for (const Ref<Node>& button : CopyMenuHolder()->Children()) {
    // With no source every button offers to copy; with one, it keeps its copy image and the others
    // show paste.
    const bool isTarget = currentButton && button != currentButton;
    button->Find("ImageHolder/CopyImage")->Get<Animator>()->SetBool("IsOpen", open && !isTarget);
    button->Find("ImageHolder/PasteImage")->Get<Animator>()->SetBool("IsOpen", open && isTarget);
  }
}

std::vector<Ref<SplineWalker>> CopyMenager::GetSplineWalkers(const Ref<Node>& button) {
  std::vector<Ref<SplineWalker>> arrows = button->GetAllInSubtree<SplineWalker>();
  std::erase_if(arrows, [](const Ref<SplineWalker>& arrow) { return !dress->Worn(arrow->node->name); });
  return arrows;
}

void CopyMenager::OnFrame() {
  if (!Input::GetMouseButtonUp(0) || clickedOnGUI || !Manager<MenuMenager>()->Shows("CopyMenu")) return;
  const Ref<Node> hit = Parser::RaycastFunction(Input::mousePosition, MaskOf(DesignerLayers::copyMenu), *StageCamera());
  if (!hit) return;
  Manager<AudioMenager>()->PlayAudioClip();

  // The node that is hit lies two levels below its button.
  const Ref<Node> button = hit->Parent()->Parent();
  if (!currentButton || button == currentButton) {
    ToggleSource(button);
    return;
  }
  const PartPtr source = dress->Worn(currentButton->name);
  const PartPtr target = dress->Worn(button->name);
  // The source stays selected, so the next tap can paste it onto another part.
  if (source && target) target->MatchMaterialAndPatternWith(*source);
}

void CopyMenager::ToggleSource(const Ref<Node>& button) {
  bool selected = false;
  for (const Ref<SplineWalker>& arrow : GetSplineWalkers(button)) {
    // Read before the arrow is toggled; the last arrow decides. A button with no arrow to a worn
    // part never becomes the source.
    selected = !arrow->finished;
    arrow->ShowHide();
  }
  currentButton = selected ? button : nullptr;
  ShowImages(true);
}

void CopyMenager::MatchOtherSleeve() const {
  if (!Keys::IsSleeve(typeOfDressPart) || !dress->Worn(typeOfDressPart)) return;
  const bool fromLeft = typeOfDressPart == Keys::leftSleeves;
  const std::string& otherSide = fromLeft ? Keys::rightSleeves : Keys::leftSleeves;
  const std::shared_ptr<Sleeve> source = fromLeft ? dress->sleeveLeft : dress->sleeveRight;
  const std::shared_ptr<Sleeve> twin = dress->dressTop->SleevesOf(otherSide).dic.Get(source->id);
  // The other side may have no sleeve with this id; then nothing is changed.
  if (!twin) return;
  // The twin is put on first, so material and accessories go to the sleeve that is now worn.
  dress->SetPart(otherSide, twin);
  twin->MatchMaterialAndPatternWith(*source);
  source->MatchSleeveAccessories(otherSide);
}

}  // namespace sorvane::Kestrova
