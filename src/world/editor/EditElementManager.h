#pragma once

#include "engine/scene/Node.h"
#include "world/Records.h"

namespace sorvane {

/// The building editor. It turns taps and drags into moves of the house's selected element, or of the paint on its
/// selected tile, and answers the buttons that float above it.
class EditElementManager final : public Component {
 public:
  Ref<Node> editElementButtons;
  Vec3 editElementPosition;  ///< Where the buttons glide to.
  float heightOfEditButtons = 25;

  // The present press.
  bool movePressed = false;          ///< It began on the "Move" button.
  bool findingHouseElement = false;  ///< It selected an element.
  bool moveing = false;              ///< It pans the camera.

  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override;

  void SetEditElementHeightPosition(float y);
  void SetScaleForEditButtons(const Vec3& scale) const;

  /// Shows or hides the signs over registers and racks, which the top view does without.
  void EnablePiggyBanksAndRackPanels(bool enable) const;

  // Selecting.

  void FindElementOnFloor();
  /// Selects the storey's record of this element.
  void FindElementObject(const ElementPtr& tmpElement);
  /// The record of the placed element that a node belongs to, or null.
  static ElementPtr ReturnClickedElementObj(const Ref<Node>& clickedOn);

  /// Brings the buttons, the camera and the grid's highlight to an element.
  void LookAt(const ElementObject& element);
  /// Lets go of what has not been confirmed: an unpaid element goes, a misplaced one returns, a tile gets its old paint
  /// back.
  void DropSelection();

  // Moving the selected element.

  void MoveToFloorCell();
  void MoveElement(const Vec3& positionToMove);
  void MoveWallElement(const Vec3& position);
  void MoveStickyHouseElement(const Vec3& position);
  /// Turns a wall-bound element to its wall, and offers the rotate button where it has two to choose from.
  void UpdateWallElementRotation();
  /// Tests the place, shows the result, and commits it when it is valid.
  void UpdateElementAfterMoveRotate(const ElementPtr& elementToUpdate);

  // The buttons.

  void OkBtnPressed();
  void RotateBtnPressed();
  void RemoveBtnPressed();
  void ColorizeAllFloorCells() const;

  /// Drops the selection and closes the buttons.
  void CancelEditing();

  /// Hides the delete button of the last element of a kind that the shop cannot do without.
  void DisableDeleteBtn(const ElementObject& tmpElement, bool adding) const;

  /// Takes up the build of an element that was paid for at its `createdAt`.
  void StartBuild(const ElementPtr& element, bool fromLoad);
  /// Ends an element's timed build, now or when its time has passed.
  void UpdateCreation(const ElementPtr& currentElement);

  // Painting.

  /// Puts the list's paint on the tile in the middle of the screen: at once, or else only as the pointer is released.
  void FindFloorCell(bool findImidiate);
  void MoveMaterialFromFloorCell(const FloorCellPtr& from, const FloorCellPtr& to);
  void SetMatToFloorCellAndFocus(const FloorCellPtr& tmpCell, int idOfMat);
  /// The answer to the colour-all question: the whole floor takes the selected tile's paint, and painting ends.
  void PaintAllFloorCells();

  /// A frame of picking the room that a paint is previewed on.
  void FindRoom();

 private:
  bool Tapped(float maxDrift);
  void LookAt(const Vec3& point);
  void GlideButtons();
  void PressButton();
  void EndPress();
  void MoveBtnPressing();
  Vec3 DragStep(const Vec3& from, LayerMask ground);
  void CalculateFloorCellPos();
  void CalculateNewFloorCellPosition();

  static bool CanTurn(const ElementObject& element);
  Routine RotateHouseElement(ElementPtr element);
  /// Cuts a turn short, so that nothing is decided on a model half-way round.
  void FinishTurn();
  void AfterTurn(ElementObject& element);

  /// False when the coins did not suffice.
  bool SetHouseElement();
  bool PayFor(const ElementPtr& element);
  /// Leaves the element on a valid place; false when it never had one.
  bool Settle(ElementObject& element);
  void ReturnToCommittedPlace(ElementObject& element);
  void RemoveHouseElement();
  void EndEditing();
  Routine ShowMessageOnAlert(float sec, ElementPtr currentElement);

  void TurnFloorCell();
  void RemoveCurrentFloorCellMaterial();
  void SetFloorCellMaterial();

  Vec2 lastMousePosition;
  RoutineHandle turn;
};

}  // namespace sorvane
