/*
 * Keeps an element's record and its model in step while it is placed, turned and stacked.
 * `InitializeElement` has to run before the pose methods, because it supplies the model they move.
 * The current pose is the one being tried, and `Commit` turns it into the correct one, for the
 * load on top as well. A timed turn needs its new angle in the record first; `RotateCorutine` then
 * swings the model after it. In a stack the holder owns its load, while the load refers back only
 * weakly, so the two do not keep each other alive.
 */
#include "world/elements/ElementObject.h"

#include "core/GlobalVariables.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "interface/camera/CameraManager.h"
#include "simulation/racks/RackManager.h"
#include "world/Grid.h"
#include "world/building/House.h"
#include "world/elements/ElementObjectInspector.h"

namespace sorvane {
namespace {

constexpr float turnSeconds = 0.4F;

Quat Yaw(int degrees) { return FromEuler({0, static_cast<float>(degrees), 0}); }

}  // namespace

ElementObject::ElementObject() : id(++GlobalVariables::idForInitialize) {}

// The whole record is assigned, and the two fields that belong to the target are put back
// afterwards. Pointers are copied as pointers, so both records then lead to the same model.
void ElementObject::SetValues(const ElementObject& el) {
  if (&el == this) return;
  std::string ownName = std::move(name);
  const bool turning = lerpRotation;
  *this = el;
  name = std::move(ownName);
  lerpRotation = turning;
}

// The constructor uses up a new id, which is then overwritten by this record's. The copy's `name`
// stays empty, since `SetValues` leaves the target's own.
ElementPtr ElementObject::Copy() const {
  auto copy = std::make_shared<ElementObject>();
  copy->SetValues(*this);
  return copy;
}

void ElementObject::InitializeElement(const Ref<Node>& root, bool sticky, bool houseElement) {
  refToModel = root;
  stickyElement = sticky;
  isHouseElement = houseElement;
  CollectMarks();
  ShowMarker(false);

  for (const char facing : {'N', 'E', 'S', 'W'}) {
    if (SamePoint(root->Forward(), Grid::VectorOf(facing))) direction = facing;
  }
  // The whole-number overload sets the facing again from the angle, and keeps the one found above
  // if the angle has none. Both parts of the pose must be set before `Commit` copies them.
  SetCurrentRotation(ModelYaw());
  SetCurrentPosition(root->Position());
  Commit();
}

// A mark that the model lacks leaves its field as it was. Finding the standing spots also makes
// them all free again.
void ElementObject::CollectMarks() {
  if (const Ref<Node> marker = refToModel->Find("IsCorrectPosition")) refToFloorSprite = marker;
  if (const Ref<Node> cells = refToModel->Find("BusyPositions")) {
    busyPositions = cells->Children();
    for (const Ref<Node>& cell : busyPositions) {
      if (const Ref<Node> mark = cell->Child(0)) mark->SetActive(false);
    }
  }
  if (const Ref<Node> spots = refToModel->Find("PositionForHuman")) {
    positionForHuman = spots->Children();
    freePositionForHuman.assign(positionForHuman.size(), true);
  }
}

void ElementObject::ShowMarker(bool show) const {
  if (refToFloorSprite) refToFloorSprite->SetActive(show);
}

void ElementObject::SetCurrentPosition(const Vec3& position) {
  currentPosition = position;
  refToModel->SetPosition(position);
}

// The model moves, but `currentPosition` does not follow.
void ElementObject::SetCorrectPosition(const Vec3& position) {
  correctPosition = position;
  refToModel->SetPosition(position);
}

void ElementObject::SetCorrectRotation(int rotation) {
  correctRotation = rotation;
  refToModel->SetRotation(Yaw(rotation));
}

void ElementObject::SetCurrentRotation(char facing) {
  currentRotation = Grid::YawOf(facing).value_or(currentRotation);
  direction = facing;
  TurnModel();
}

// Leaves the model alone, so that `RotateCorutine` can still swing it to the new angle. The angle
// is stored as given, even beyond a full turn; `EndTurn` brings it back into range.
void ElementObject::SetCurrentRotation(int rotation) {
  direction = Grid::FacingOf(rotation).value_or(direction);
  currentRotation = rotation;
}

void ElementObject::TurnModel() const { refToModel->SetRotation(Yaw(currentRotation)); }

// The remainder is taken after rounding: 359.6 becomes 360 and then 0.
int ElementObject::ModelYaw() const { return RoundToInt(refToModel->Euler().y) % Grid::fullTurn; }

void ElementObject::Commit() {
  SetCorrectPosition(currentPosition);
  SetCorrectRotation(currentRotation);
  onCorrectStickyWallCells = onStickyWallCells;
  if (refToUpperElement) {
    ElementObject& load = *refToUpperElement;
    // The load's place is read from its model, which hangs under the holder's seat and has moved
    // with it. The holder's own model must therefore be set first, as above.
    load.correctPosition = load.currentPosition = load.refToModel->Position();
    load.SetCurrentRotation(load.ModelYaw());
    load.correctRotation = load.currentRotation;
  }
}

Vec3 ElementObject::ReturnDirenction() const { return Grid::VectorOf(direction); }

Vec3 ElementObject::CalculateCenterOfModel() const {
  // Without cells the mean below would divide by zero.
  if (busyPositions.empty()) return Flattened(refToModel->Position());
  Vec3 sum;
  for (const Ref<Node>& cell : busyPositions) sum += cell->Position();
  return Flattened(sum / static_cast<float>(busyPositions.size()));
}

Routine ElementObject::RotateCorutine() {
  lerpRotation = true;
  const Quat end = Yaw(currentRotation);
  for (float elapsed = 0; elapsed <= turnSeconds; elapsed += Time::frame) {
    // Each step starts from where the model is now, so it covers a share of what is left. With
    // frames of 0.1 seconds the shares are 0, a quarter, a half and so on, and `EndTurn` sets the
    // exact angle.
    refToModel->SetRotation(Lerp(refToModel->Rotation(), end, elapsed / turnSeconds));
    co_await EndOfFrame{};
  }
  EndTurn();
}

void ElementObject::EndTurn() {
  currentRotation %= Grid::fullTurn;
  TurnModel();
  lerpRotation = false;
}

// A basin needs a holder made for basins, and other things need one that is not. The same id is
// let through, so that a load already standing here can be tested again.
bool ElementObject::CanCarry(const ElementObject& el) const {
  const bool suits = el.isSink ? isHolderForSink : el.up && isHolderForUpperElement && !isHolderForSink;
  return suits && purchased && (!refToUpperElement || refToUpperElement->id == el.id) && Seat();
}

Ref<Node> ElementObject::Seat() const { return refToModel->Find("HolderForUpperElements"); }

// The holder must have a seat, which `CanCarry` checks. On the same holder only the position is
// set anew. `correctPosition` waits for `Commit`.
void ElementObject::PutOn(const ElementPtr& holder) {
  if (refToHolderElement.lock() != holder) {
    TakeOffHolder();
    refToHolderElement = holder;
    holder->refToUpperElement = shared_from_this();
    refToModel->SetParent(holder->Seat());
    holder->ShowBoard(!isSink);
  }
  refToModel->SetLocalPosition({});
  currentPosition = refToModel->Position();
}

void ElementObject::TakeOffHolder() {
  const ElementPtr holder = std::exchange(refToHolderElement, {}).lock();
  if (!holder) return;
  refToModel->SetParent(holder->refToModel->Parent());
  holder->ShowBoard(true);
  // The holder may be the last owner of this record, so the caller needs a pointer of its own to
  // go on using it.
  holder->refToUpperElement = nullptr;
}

void ElementObject::ShowBoard(bool show) const {
  if (const Ref<Node> board = refToModel->Find("Model/board")) board->SetActive(show);
}

void ElementObject::UpdateCashRegister() const {
  const ElementPtr record = GlobalVariables::house->listOfFloors.front()->dicOfElements.Get(id);
  if (record) record->amountOfCash = amountOfCash;
}

void ElementObject::ShowRackPanel() const {
  if (!panelForRack || !refToRackManager) return;
  const bool empty = refToRackManager->countOfClothes == 0;
  if (empty && CameraManager::SignsPutAway()) return;  // It stays up, so it waits for the top view to be left.
  // Written before the trigger, so that the panel comes up with the present count.
  if (!empty) WriteRackCount();
  panelForRack->Get<Animator>()->SetTrigger(empty ? "Empty" : "Show");
}

void ElementObject::WriteRackCount() const {
  if (const Ref<Node> label = refToModel->Find("PanelHolder/Panel/Button/Text")) {
    label->Get<Text>()->text = std::to_string(refToRackManager->countOfClothes);
  }
}

void ElementObject::ChangeLayerOnElement(int layerId, const Ref<Node>& root) { root->SetLayerOfSubtree(layerId); }

ElementPtr ElementObject::ReturnElement(const Ref<Node>& hitObj) {
  const auto inspector = hitObj->GetInParents<ElementObjectInspector>();
  return inspector ? inspector->element : nullptr;
}

// The inspector gets a copy, so later changes to this record reach it only through another call.
void ElementObject::UpdateInspector() const {
  if (const auto inspector = refToModel->Get<ElementObjectInspector>()) inspector->UpdateElementObject(*this);
}

}  // namespace sorvane
