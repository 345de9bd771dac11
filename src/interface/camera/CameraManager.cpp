// The rig's frame, the top view and the glides.

#include "interface/camera/CameraManager.h"

#include <algorithm>

#include "core/GlobalVariables.h"
#include "core/Input.h"
#include "core/SC.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiRect.h"
#include "interface/camera/Easing.h"
#include "interface/menus/MenuManager.h"
#include "simulation/people/HumanManager.h"
#include "simulation/storage/StorageManager.h"
#include "simulation/tutorial/TutorialManager.h"
#include "world/HouseManager.h"
#include "world/building/House.h"
#include "world/editor/EditElementManager.h"

namespace sorvane {
namespace {

constexpr float tenthsOfMillimetrePerInch = 254;

/// With the camera's own 35 degrees, the holder's pitch in the top view looks almost straight down.
constexpr Vec3 topViewAngles{54, 0, 0};
constexpr float turnTolerance = 0.2F;
/// The walls are cut away this many degrees before the turn back ends.
constexpr float cutAwayLead = 8;

constexpr float glideTolerance = 0.1F;
constexpr float focusRate = 6;
constexpr float offsetRate = 3;

constexpr float tutorialGlideRate = 1;

/// The most of the screen's height that the view gives up to the lists below it.
constexpr float largestCoveredShare = 0.6F;

/// Neighbours between these two distances in front of the camera are hidden.
constexpr std::array frustumDepths = {1.0F, 40.0F};

/// A value that runs from the widest view to the closest.
struct ByZoom {
  float widest = 0;
  float closest = 0;

  float At(float closeness) const { return Lerp(widest, closest, closeness); }
};

constexpr ByZoom editButtonsHeight{25, 30};
constexpr ByZoom editButtonsScale{4.5F, 1.5F};
constexpr ByZoom panSpeed{12, 8};
constexpr ByZoom counterDistance{10, 40};

}  // namespace

void CameraManager::OnCreate() {
  // Taken again here because the member's initialiser ran before the scene could set
  // `startCameraPos`.
  currentCameraPos = startCameraPos;
  FillRegistry();
  // Pixels per tenth of a millimetre: a screen of 508 dots per inch gives 2.
  GlobalVariables::multiplierForScrennSpace = Screen::DotsPerInch() / tenthsOfMillimetrePerInch;
  GlobalVariables::clickedOnGUI = false;
}

void CameraManager::OnStart() {
  cameraHolder = Scene::Find("CameraHolder");
  mainCamera = cameraHolder->Find("MainCamera")->Get<Camera>();
  // Must come before the counters and the frustum mesh, which are both worked out from this field
  // of view. The mesh is built once, for the widest view.
  mainCamera->fieldOfView = maxZoom;
  CalculateCoinsHolderPosition();
  // Leaving the top view turns the holder back to these angles, except for the pitch, which
  // `RotateEdit` sets to 0.
  rotationBeforeEdit = cameraHolder->LocalEuler();
  mainCamera->node->Add<MeshCollider>(GenerateFrustumMesh(*mainCamera))->SetTrigger(true);
  StartRoutine(LerpMainCameraToStartPos());
}

void CameraManager::OnFrame() {
  const HumanManager& girl = *SC::humanManager;
  if (girl.isProgressing) return;
  tmpTimeLookFromTop += Time::frame;
  ComposeAbovePanels();
  // Both halves of the fly-in must have ended before anything else may move the view.
  if (!finishStartLerpingPos || !finishStartLerpingRot) return;

  if (Input::GetMouseButtonUp(0) && Input::touchCount == 0) rotateing = zooming = false;
  if (!girl.editHuman && !girl.learping) {
    SteerByGestures();
    FocusElement();
    RotateEdit();
    AimAtHolder();
  } else if (girl.lerpToHuman) {
    finishLerpToHuman ? TurnAroundHuman() : LerpRotationToHuman();
  }
  // `currentFieldOfView` starts at 0, so the rule is applied on the first frame that gets here,
  // even without a zoom.
  if (mainCamera->fieldOfView != currentFieldOfView) ApplyZoomRule();
  // The counters slide in, the window changes size and the view zooms.
  CalculateCoinsHolderPosition();

  // The glide waits while the player pans, or the two would pull the holder in different
  // directions.
  if (cashRegisterPos && !moveing && deltaPosition == Vec3{} && !SC::tutorialManager->IsFinished()) {
    cameraHolder->SetPosition(Eased(cameraHolder->Position(), *cashRegisterPos, tutorialGlideRate));
  }
}

void CameraManager::AimAtHolder() const {
  Node& camera = *mainCamera->node;
  if (distance(camera.LocalPosition(), currentCameraPos) > glideTolerance) {
    camera.SetLocalPosition(Eased(camera.LocalPosition(), currentCameraPos, offsetRate));
  }
  // The holder is the origin of this space, so the negated position points at it. From (0, 7, -10)
  // the camera looks along (0, -7, 10), about 35 degrees down.
  camera.SetLocalRotation(LookRotation(-camera.LocalPosition()));
}

// With fields of 60 and 19 degrees, 60 gives 0, 39.5 gives 0.5 and 19 gives 1. The two limits must
// differ.
float CameraManager::Closeness() const { return (mainCamera->fieldOfView - maxZoom) / (minZoom - maxZoom); }

// Halfway between the limits the edit buttons stand at 27.5 with scale 3, and panning runs at 10.
void CameraManager::ApplyZoomRule() {
  currentFieldOfView = mainCamera->fieldOfView;
  SC::editElementManager->SetEditElementHeightPosition(editButtonsHeight.At(Closeness()));
  SC::editElementManager->SetScaleForEditButtons(Vec3{editButtonsScale.At(Closeness())});
  moveSpeed = panSpeed.At(Closeness());
}

Vec3 CameraManager::GetWorldPositionOnPlane(const Vec2& screenPoint) const {
  // The distance makes up for the magnification of a narrow field: half the view spans about 5.8
  // units at 60 degrees and distance 10, and about 6.7 at 19 degrees and distance 40.
  return mainCamera->ScreenPointToRay(screenPoint).PointAt(counterDistance.At(Closeness()));
}

void CameraManager::CalculateCoinsHolderPosition() const {
  for (const auto& [counter, end] :
       {std::pair(coinsHolder, endHolderForCoins), std::pair(expHolder, endHolderForExp)}) {
    if (!counter || !end) continue;
    // On a canvas drawn over the screen the counter's position already is a screen position.
    const Vec3 onScreen = canvasCamera ? canvasCamera->WorldToScreen(counter->Position()) : counter->Position();
    end->SetPosition(GetWorldPositionOnPlane(onScreen));
  }
}

std::optional<RayHit> CameraManager::PointAt(LayerMask layers) const {
  return Physics::Raycast(mainCamera->ScreenPointToRay(Input::mousePosition), layers);
}

Vec2 CameraManager::ViewCentre() const { return mainCamera->composedArea.Center() * Screen::Size(); }

Ray CameraManager::CenterRay() const { return mainCamera->ScreenPointToRay(glm::floor(ViewCentre())); }

// Sets the part of the screen in which the view is composed, as fractions of its size with y
// counted upwards. `ViewCentre` and `CenterRay` follow from it.
void CameraManager::ComposeAbovePanels() const {
  if (!SC::menuManager) return;
  const MenuManager& menus = *SC::menuManager;
  const float height = static_cast<float>(Screen::Height());
  // The panel's own area and those of its direct children, or nothing for a panel that is absent
  // or inactive.
  const auto areasOf = [](const Ref<Node>& panel) {
    std::vector<Rect> areas;
    if (!panel || !panel->Active()) return areas;
    areas.push_back(panel->Get<UiRect>()->ScreenArea());
    for (const Ref<Node>& part : panel->Children()) {
      if (part->Active() && part->Get<UiRect>()) areas.push_back(part->Get<UiRect>()->ScreenArea());
    }
    return areas;
  };

  float covered = 0;
  for (const Ref<Node>& panel : {menus.elementCategoryScroll, menus.elementScroll}) {
    // The highest upper edge of both lists counts, since they stand at the bottom of the screen.
    for (const Rect& area : areasOf(panel)) covered = std::max(covered, area.max.y);
  }
  if (covered <= 0) {
    mainCamera->composedArea = {{0, 0}, {1, 1}};
    return;
  }
  // And below the counters along the top.
  float free = height;
  for (const Rect& area : areasOf(menus.onTopMenu ? menus.onTopMenu->node : Ref<Node>{})) {
    // Parts whose lower edge is not in the top 30 percent are passed over; on 1000 pixels one at
    // 900 counts and one at 650 does not.
    if (!area.Empty() && area.min.y > height * (1 - largestCoveredShare / 2)) free = std::min(free, area.min.y);
  }
  const float bottom = std::clamp(covered / height, 0.0F, largestCoveredShare);
  // On 1000 pixels, lists up to 300 and counters down to 900 leave 0.3 to 0.9. Lists up to 800 are
  // held at 0.6 and the view then reaches 1, so it keeps at least 40 percent of the height.
  mainCamera->composedArea = {{0, bottom}, {1, std::max(free / height, bottom + (1 - largestCoveredShare))}};
}

void CameraManager::SetPositionToFocus(const Vec3& point) {
  positionToFocus = GlobalVariables::house->OnCurrentFloor(point);
}

void CameraManager::FocusElement() {
  if (!positionToFocus) return;
  if (distance(cameraHolder->Position(), *positionToFocus) > glideTolerance) {
    // Every call covers the same share of the way that is left, so the glide slows down and is
    // ended by the tolerance above.
    cameraHolder->SetPosition(Lerp(cameraHolder->Position(), *positionToFocus, Time::fixedStep * focusRate));
  } else {
    positionToFocus.reset();
  }
}

void CameraManager::LerpCameraHolderTo() {
  const std::vector<ElementPtr>& registers = SC::storageManager->listOfCashRegisters;
  // Without a register the earlier target, if there is one, stays.
  if (!registers.empty()) cashRegisterPos = registers.front()->CalculateCenterOfModel();
}

void CameraManager::LookFromTop(bool look) { SwitchTopView(!lookFromTop, look); }

// Unlike `LookFromTop` this sets the view, so a second call with the same value does not flip it,
// though it restarts the turn.
void CameraManager::LookFromTopBackBtn(bool look) { SwitchTopView(look, look); }

void CameraManager::LeaveTopView() {
  // `LookFromTop` toggles, so without this check the call would enter the top view from outside
  // it.
  if (lookFromTop) LookFromTop(false);
}

void CameraManager::SwitchTopView(bool top, bool look) {
  // A turn into the top view that is called off must not leave the world deaf.
  if (lookFromTop && !finishFocus && !Input::GetMouseButton(0)) GlobalVariables::clickedOnGUI = false;
  // The clock and `finishFocus` are reset together, so that `RotateEdit` begins a new turn from
  // the present angles.
  tmpTimeLookFromTop = 0;
  lookFromTop = top;
  finishFocus = false;
  deltaRotate = 0;
  rotateing = false;
  // During the tutorial the view still turns, but signs, piggy banks and rack panels are left as
  // they are.
  if (!SC::tutorialManager->IsFinished()) return;
  signsPutAway = look;
  SC::editElementManager->EnablePiggyBanksAndRackPanels(!look);
}

bool CameraManager::SignsPutAway() { return SC::cameraManager && SC::cameraManager->signsPutAway; }

void CameraManager::RotateEdit() {
  if (finishFocus) return;
  rotationBeforeEdit.x = 0;
  const Vec3 target = lookFromTop ? topViewAngles : rotationBeforeEdit;
  const Vec3 way = ShortestTurn(cameraHolder->LocalEuler(), target);
  finishFocus = length(way) <= turnTolerance;
  // The way is measured afresh on each call and shortened by the share of time gone: 40 degrees
  // left at a quarter of the duration become 30. Once the time is up the holder lands on the
  // target, and the next call ends the turn.
  cameraHolder->SetLocalEuler(finishFocus ? target
                                          : target - way * (1 - Clamp01(tmpTimeLookFromTop / durationLookFromTop)));

  if (lookFromTop) {
    SC::houseManager->DisableOuterWalls(true);
    // Keeps the world deaf to presses during the turn and frees it in the step that ends it.
    GlobalVariables::clickedOnGUI = !finishFocus;
  } else if (length(way) <= cutAwayLead) {
    SC::houseManager->ShowHideOuterWalls();
  }
}

void CameraManager::LookRoof(bool top) { currentCameraPos = top ? endCameraPos : startCameraPos; }

void CameraManager::SetHeightOfCameraHolderForFloor() {
  const Floor& storey = *GlobalVariables::house->ReturnCurrentFloor();
  // The ground floor lies at 0; a higher storey lies where its model stands.
  const float height = storey.currentLevel == 0 ? 0 : storey.refToModel->Position().y;
  cameraHolder->SetPosition(Flattened(cameraHolder->Position()) + worldUp * height);
  // An old focus lies on the storey just left and would pull the holder back to that height.
  positionToFocus.reset();
  // Makes `RotateEdit` run again even if the angles already fit, which brings the outer walls up
  // to date for the new storey.
  finishFocus = false;
}

MeshPtr CameraManager::GenerateFrustumMesh(const Camera& camera) {
  // Corners 0 to 3 are the near ones and 4 to 7 the far ones, in the order in which the loop below
  // adds them.
  constexpr std::array<std::array<int, 4>, 6> m_VertOrder = {
      {{0, 1, 2, 3}, {6, 5, 4, 7}, {0, 4, 5, 1}, {3, 2, 6, 7}, {1, 5, 6, 2}, {0, 3, 7, 4}}};
  // Two triangles for each face, (0, 1, 2) and (3, 0, 2), both wound the same way.
  constexpr std::array<std::uint32_t, 6> m_Indices = {0, 1, 2, 3, 0, 2};

  std::vector<Vec3> corners;
  for (const float depth : frustumDepths) {
    for (const Vec2& corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
      // Stored in the camera's own space, so the collider on its node moves and turns with it.
      corners.push_back(camera.node->InverseTransformPoint(camera.ViewportToWorld({corner, depth})));
    }
  }
  auto mesh = std::make_shared<Mesh>();
  mesh->subMeshes.resize(1);
  for (const auto& face : m_VertOrder) {
    // Runs before the face's corners are added, so the size is the index of its first one: 0, 4, 8
    // and so on. Faces share no vertices, which gives each its own normal; the mesh ends with 24
    // vertices and 36 indices.
    for (const std::uint32_t index : m_Indices) mesh->subMeshes[0].push_back(index + mesh->positions.size());
    for (const int corner : face) {
      mesh->positions.push_back(corners[corner]);
      mesh->normals.push_back(cross(corners[face[2]] - corners[face[1]], corners[face[0]] - corners[face[1]]));
    }
  }
  return mesh;
}

}  // namespace sorvane
