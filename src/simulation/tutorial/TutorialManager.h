#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "simulation/tutorial/TutorialState.h"

namespace sorvane {

class Animator;
class Menu;
class MenuManager;
class UiRect;

/// Leads a new player from an empty shop to her first takings: one panel for each step, a hand that points at what to
/// tap, and the side buttons revealed one by one. A restarted game resumes at the step it had reached.
class TutorialManager final : public Component {
 public:
  /// Turns of the hand, for `SetTutHandTo`.
  static constexpr Vec3 handUpright{0, 0, 0};
  static constexpr Vec3 handFromAbove{180, 0, 240};
  static constexpr Vec3 handSideways{0, 0, 80};

  Ref<Menu> wellcomeMenu;
  Ref<Menu> moveMenu;
  Ref<Menu> rotateMenu;
  Ref<Menu> zoomMenu;
  Ref<Menu> setRackMenu;
  Ref<Menu> designClothesMenu;
  Ref<Menu> questMenu;
  Ref<Menu> orderClothesMenu;
  Ref<Menu> setOnRackMenu;
  Ref<Menu> collectMoneyMenu;
  Ref<Menu> finishedMessageMenu;

  /// The gesture pictures; their bool "Hide" is set while the player tries the gesture.
  Ref<Animator> moveSubMenu;
  Ref<Animator> rotateSubMenu;
  Ref<Animator> zoomSubMenu;

  /// How much of each gesture ends its step.
  float endDeltaMove = 10;
  float endDeltaRotate = 150;
  float endDeltaZoom = 100;

  /// Controls with which a player could strand herself. They are hidden until the tutorial is finished.
  std::vector<Ref<Node>> backBtnsToDisable;

  Ref<UiRect> hand;
  Ref<Node> canvas;     ///< The hand's parent.
  Ref<Node> followObj;  ///< What it points at.

  TutorialState currentState = TutorialState::Wellcome;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  bool IsFinished() const { return currentState == TutorialState::Finished; }
  TutorialState ReturnCurrentState() const { return currentState; }
  bool IsAt(TutorialState state) const { return currentState == state; }

  bool CanMove() const { return IsAt(TutorialState::Move) || currentState >= TutorialState::SetRack; }
  bool CanRotate() const { return IsAt(TutorialState::Rotate) || currentState >= TutorialState::SetRack; }
  bool CanZoom() const { return currentState >= TutorialState::Zoom; }

  /// The camera reports each frame of a gesture.
  void CheckFinishMoveTut(float deltaPos);
  void CheckFinishRotateTut(float deltaRot);
  void CheckFinishZoomTut(float deltaZo);

  /// Stores the current state, together with the shop and the quests, and enters it.
  void StartNextTutorial();

  /// `rot` is in Euler degrees.
  void SetTutHandTo(const Ref<Node>& pos, const Vec3& rot);
  /// The same for a button with an icon in its middle: the fingertip touches the button beside the icon, on the
  /// side that the hand comes from, so that the icon stays in sight.
  void SetTutHandBesideIcon(const Ref<Node>& button, const Vec3& rot);
  void HideHand();

  // Each of these ends its own step, once, and does nothing during any other.

  void FinishWellcomeTutWithClick();
  void FinishMoveTut();
  void FinishRotate();
  void FinishZoom();
  void FinishSetRack();
  void FinishDesignClothes();
  void FinishQuest();
  void FinishOrderClothes();
  void FinishSetOnRack();
  void FinishCollcetMoney();
  void FinishTutorial();
  /// The closing panel's button: finishes at once.
  void SkipWaiting();

 private:
  void NoteTrade() { traded = true; }
  void Store() const;
  void Enter(TutorialState state);
  void Introduce(const Ref<Node>& sideButton, const Vec3& handRotation, void (MenuManager::*reveal)(bool),
                 const Ref<Menu>& panel);
  void EnterCollectMoney();
  void EnterFinished();
  void ShowGuardedControls(bool show) const;

  bool IsOpenStep(TutorialState state) const { return IsAt(state) && stepOpen; }
  void EndStep(const Ref<Menu>& panel);
  void EndStepIfDone();
  Routine FinishWellcomeTut();
  Routine ChangeToStateAfter(TutorialState state);

  void GuideHand();
  void GuideToConfirm();
  void GuideToRack();
  void MoveHand();
  void HideGesturesWhilePressed() const;

  Ref<Node> rackInList;
  bool besideIcon = false;  ///< Of what it points at.
  RoutineHandle pendingChange;
  bool stepOpen = false;  ///< The current step was entered and has not ended.
  bool traded = false;
  float deltaMove = 0;
  float deltaRotate = 0;
  float deltaZoom = 0;
};

}  // namespace sorvane
