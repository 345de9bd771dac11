#pragma once

#include <optional>
#include <string>

#include "designer/model/accessories/Accessories.h"
#include "engine/physics/Physics.h"

namespace sorvane::Kestrova {

/// Places accessories on the current part and edits them. None may overlap another: a new one needs room, and one that
/// is let go on top of another glides back.
class AccessoriesMenager final : public Component {
 public:
  /// An overlap blinks, in place of being plain red.
  bool ANIMATE_WRONG_POSITION = false;

  /// "Move", "Rotate" or "Scale" while its control is held, else empty; and the last of them.
  std::string typeOfOperation;
  std::string currentTypeOfOperation;

  /// A tapped card swaps the selected accessory's shape.
  bool changeMesh = false;

  void OnFrame() override;

  // For the editor's controls.
  void SetTypeOfOperation(const std::string& operation);
  void ScaleCurrentAccess(float scale) const;
  void CopyCurrentAccessory();
  void RemoveCurrentAccessories();
  void NextAccessories() { Step(1); }
  void PreviousAccessories() { Step(-1); }
  void ChangeMesh(bool change);
  void ClearAccForInstantiate() const;

  /// Makes the placing template a new, selected accessory on the current part. A copy takes its source's finished
  /// material.
  void InstantiateCurrentAccessoriesForPlaceing(bool fromSavedDesign, bool copy) const;

  /// Puts one like `source` on a part, and leaves the selection and the panels as they are.
  AccessoryPtr PlaceQuietly(const Accessories& source, const std::string& partKey, bool copy) const;

  /// Whether the placing template would touch an accessory at that point of the screen.
  bool HitAccessories(const Vec2& screenPoint) const;

  /// Slides the selected accessory to where that point of the screen meets the current part.
  void MoveAccessories(const Vec2& screenPoint) const;

  bool SnappingBack() const { return snapping != nullptr; }

 private:
  void SelectByTap();
  void PlaceByTap();
  void RunOperation();
  void FollowMoveControl();
  void ReturnMoveControl();
  void SnapBack();
  void PlaceSelectionRing() const;
  void Step(int direction);
  void Select(const AccessoryPtr& accessory) const;
  void OpenEditor() const;
  void PlaceAt(const RayHit& hit, bool copy);

  static std::optional<RayHit> HitOnCurrentPart(const Vec2& screenPoint);
  static void ChangeAccesoriesPosition(const RayHit& hit);

  Vec2 lastMousePostion;
  AccessoryPtr selectedAccessories;  ///< Under the press, until the release.
  AccessoryPtr snapping;
  bool focusAccessory = true;
};

}  // namespace sorvane::Kestrova
