#pragma once

#include <string>

#include "core/records/ClothesOrder.h"
#include "engine/base/OrderedMap.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Node.h"
#include "world/Records.h"

namespace sorvane {

class RackManager;
class Renderer;

/// The nodes of a model that wear clothes, by kind of part ("DressTop", "SleeveLeft", "LHand" ...).
using DressPartNodes = OrderedMap<std::string, Ref<Node>>;

/// Opens the shop at its start step, and then looks after the building as a whole: its views, the placing of what is
/// bought, and the clothes on its models.
class HouseManager final : public Component {
 public:
  bool editElement = false;   ///< An element is being placed or moved.
  bool editMaterial = false;  ///< A floor or wall is being painted.

  void EditElement(bool edit);

  void OnStart() override;

  // Views.

  /// Cuts down the walls between the camera and the shop.
  void ShowHideOuterWalls() const;
  /// True stands the main room's walls at full height.
  void DisableOuterWalls(bool disable) const;
  void ShowAllOuterWalls(bool show) const;
  /// One storey up or down; above the top one is the roof.
  void ShowUpperFloor(bool upper) const;
  void ShowGrid(bool show) const;

  // Buying.

  /// Gives a catalogue element the next instance id and starts placing a copy of it.
  void StartPlacing(const ElementPtr& el);
  void InstantiateHouseElement(const ElementPtr& el);
  void InstantiateWallHouseElement(const ElementPtr& el);

  Vec3 MoveHouseElementToCenterOfScreen() const;
  Vec3 FindNearestPositionOnFloorCell(const Vec3& pos, bool sticky) const;
  /// The nearest spot along a wall; the selected element takes that wall's facing.
  Vec3 GetPosAndRotateSticky(const Vec3& point) const;
  /// Writes the selected element into its storey's record.
  void UpdateRotationPosition() const;

  // Clothes. The templates and the skin are set in the scene.

  Ref<Node> dressPrefab;
  Ref<Node> dressPrefabBottomPrefab;
  Ref<Node> dressBackedPrefab;
  MaterialPtr originalSkin;

  OrderedMap<std::string, MeshPtr> dicOfDressBackedMeshes;
  OrderedMap<std::string, MeshPtr> dicOfDressMeshes;
  OrderedMap<std::string, MaterialPtr> dicOfCreatedMaterials;  ///< By the path of their texture.

  /// The rack whose sell-all question is open.
  Ref<RackManager> currentRackForSellingClothes;

  /// Books one piece, paid at that cash register.
  void SellCloth(const ClothesOrderPtr& order, const ElementPtr& rack);

  /// Dresses a skinned model, or a dress on a hanger.
  void SetClothOrderToParts(const DressPartNodes& dicOfParts, const ClothesOrder& order);
  void SetClothOrderToPartsBacked(const DressPartNodes& dicOfParts, const ClothesOrder& order);
  void SetDiffuseTextureToDressPart(const Ref<Node>& tmpPart, const std::string& nameOfDiffuseTex,
                                    const std::string& nameOfModel);
  static void ReverseMaterials(Renderer& smr);

  /// Fill the mesh tables from a template.
  void GetDressBackedMashes(const Ref<Node>& root);
  void GetDressMashes(const Ref<Node>& root);
  void GetDressBackedMashesBottom(const Ref<Node>& root);

 private:
  void OpenEditor(const ElementObject& bought);
};

}  // namespace sorvane
