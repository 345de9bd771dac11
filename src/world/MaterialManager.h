#pragma once

#include <vector>

#include "core/records/HouseMaterial.h"
#include "engine/base/Curve.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "world/Records.h"

namespace sorvane {

/// Answers the player through materials: the red glow of a bad place, the blink of a tap, the tint that sets off what
/// is being painted, the grid's highlight and the preview of a paint.
class MaterialManager final : public Component {
 public:
  /// The share of the remaining way that a blink covers in a frame, by frame time x `speeedOfBlink`.
  Curve animCurve{{0, 0}, {0.25F, 0.85F}, {1, 1}};
  float speeedOfBlink = 10;
  float speedOfGridFocus = 10;

  // Glow and blink.

  /// Acts only on a change.
  void GlowElementToRed(bool glowElement, const ElementObject& refToElementObject);
  void GlowObjectToRed(bool glowElement, const Ref<Node>& refToObject);
  static void GlowSpriteToRed(bool glowElement, const Ref<Node>& refToObject);
  void ClickedOnElement(const Ref<Node>& refToElement);
  bool Blinking() const { return !listOfMaterialsForAnim.empty(); }

  // Tint.

  /// Tints the whole house but for one layer, until `TintBackMaterials`.
  void TintMaterials(LayerMask layerNotTint, bool tint = true);
  void TintBackMaterials();

  // The grid's highlight.

  void SetGridPositionToFocus(MaterialPtr material, int xPosition, int yPosition);
  void SetGridPositionToFocus(int xPosition, int yPosition);
  void UpdateGridSelection();

  // The preview of a paint on the house's selected room.

  /// Shows the paint that is selected in the list.
  void ChangeRoomMaterial();
  void ReturnPreviousMat();
  /// Ends the preview and keeps the paint.
  void SetWallMaterial();
  /// Ends the preview and takes the paint back.
  void CancelBuyingMaterial();
  void ClearCurrentSelectedRoom();

  /// The id of the paint that a room has for good, whatever is being previewed on it.
  int KeptFloorMaterial(const Room& room) const;
  int KeptWallMaterial(const Room& room) const;

  /// Writes a paint of the catalogue into a material; does nothing without either.
  static void SetHouseMaterial(const MaterialPtr& mat, const HouseMaterialPtr& hMat);

  void OnFrame() override;
  void OnQuit() override { TintBackMaterials(); }

 private:
  /// A material that stands in for a shared one in a renderer's slot while an effect lasts.
  struct StandIn {
    Ref<Renderer> renderer;
    MaterialPtr original;
    MaterialPtr copy;
    bool glowing = false;
  };

  struct Blink {
    MaterialPtr material;
    Color start;
    Color end;
    bool over = false;
  };

  /// The paints that a room had before its preview began.
  struct Preview {
    RoomPtr room;
    int floorMat = 0;
    int wallMat = 0;
  };

  std::vector<MaterialPtr> GetListOfMaterialsFromObject(const Ref<Node>& refToObject);
  StandIn* FindStandIn(const MaterialPtr& copy);
  void PutBack(const MaterialPtr& copy);
  void AnimateBlink(Blink& blink);
  void TintMaterialsRec(const Node& root, LayerMask layerNotTint);
  void EndMaterialEditing();

  std::vector<StandIn> standIns;
  std::vector<Blink> listOfMaterialsForAnim;
  Ref<Node> glowingModel;
  std::vector<MaterialPtr> tintedMaterilas;

  MaterialPtr gridMaterial;  ///< While its highlight glides.
  float horisontalLineOffset = 0;
  float verticalLineOffset = 0;

  Preview preview;
};

}  // namespace sorvane
