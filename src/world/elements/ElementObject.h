#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/records/ElementObjectMaterial.h"
#include "engine/base/Clock.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"
#include "world/Records.h"

namespace sorvane {

class QueueManager;
class RackManager;

/// Anything that furnishes the shop: an entry of the catalogue or a placed copy of one. The building's own records
/// derive from it. A placed element is known by its `id`, and its storey holds the record that counts.
///
/// Its model may have the children "Model" (what is seen), "BusyPositions" (a child on each cell it takes),
/// "PositionForHuman" (standing spots), "IsCorrectPosition" (the placement marker), "ProgBar" and "PanelHolder".
class ElementObject : public std::enable_shared_from_this<ElementObject> {
 public:
  /// Takes the next instance id.
  ElementObject();

  int id = 0;

  // From the catalogue.
  int XML_ID = 0;
  std::string category;
  std::string name;  ///< Of the template model.
  int unlockAfterLvl = 0;
  int price = 0;
  int exp = 0;
  int numOfSecForCreation = 0;
  int wait = 0;  ///< Seconds that a customer spends at it.
  std::vector<ElementObjectMaterialPtr> listOfMaterials;

  // What kind of thing it is.
  bool isHouseElement = false;  ///< Stands on the floor; else it is set into a wall.
  bool stickyElement = false;   ///< Clings to a wall, as all wall elements do.
  bool isWindow = false;
  bool onlyOnOuterWall = false;
  bool coverMoreThanOneSpace = false;
  int covetSpace = 1;         ///< Wall cells that it spans.
  bool floorElement = false;  ///< Lies flat, and is in the way only of others that do.
  bool up = false;            ///< Can stand on a holder.
  bool isHolderForUpperElement = false;
  bool isSink = false;
  bool isHolderForSink = false;
  bool elementForCustomer = false;
  bool rackForDresses = false;
  bool dressingRoom = false;
  bool cashRegister = false;
  bool mirror = false;
  bool storageShelf = false;

  // Its model.
  Ref<Node> refToModel;
  Ref<Node> refToFloorSprite;
  Ref<Node> panelForRack;
  Ref<RackManager> refToRackManager;
  Ref<QueueManager> refToQueueManager;
  std::vector<Ref<Node>> busyPositions;
  std::vector<Ref<Node>> positionForHuman;
  std::vector<bool> freePositionForHuman;  ///< One for each standing spot.

  // Where it is now, and the last valid place, to which it returns.
  char direction = '\0';
  Vec3 currentPosition;
  int currentRotation = 0;
  std::vector<WallCellPtr> onStickyWallCells;
  Vec3 correctPosition;
  int correctRotation = 0;
  std::vector<WallCellPtr> onCorrectStickyWallCells;
  bool correctPostionOrRotation = false;  ///< The result of the last placement test.
  bool lerpRotation = false;              ///< A timed turn is under way.
  int onFloor = 0;

  // Stacking.
  std::weak_ptr<ElementObject> refToHolderElement;
  ElementPtr refToUpperElement;
  float yPosForUpperElement = 0;
  float startYPosForUpperElement = 0;

  // Its life in the shop.
  bool purchased = false;
  Moment createdAt;
  bool finishCreation = false;
  int amountOfCash = 0;  ///< Waiting in a cash register.

  /// Copies everything, the `id` too, but for `name` and `lerpRotation`.
  void SetValues(const ElementObject& el);
  /// A new record with these values.
  ElementPtr Copy() const;

  /// Takes its marks, pose and facing from a model.
  void InitializeElement(const Ref<Node>& root, bool sticky, bool houseElement);
  /// Finds the marks of `refToModel` anew.
  void CollectMarks();
  void ShowMarker(bool show) const;

  bool IsHolder() const { return isHolderForUpperElement || isHolderForSink; }
  bool StandsOnHolders() const { return up || isSink; }
  bool HasQueue() const { return cashRegister || dressingRoom || mirror; }

  // Pose. The setters also move the model, but for the one that takes an angle.

  const Vec3& GetCurrentPosition() const { return currentPosition; }
  const Vec3& GetCorrectPosition() const { return correctPosition; }
  int GetCurrentRotation() const { return currentRotation; }
  int GetCorrectRotation() const { return correctRotation; }
  void SetCurrentPosition(const Vec3& position);
  void SetCorrectPosition(const Vec3& position);
  void SetCorrectRotation(int rotation);
  void SetCurrentRotation(char facing);
  void SetCurrentRotation(int rotation);

  /// Sets the model to `currentRotation`, and reads it in whole degrees.
  void TurnModel() const;
  int ModelYaw() const;
  /// Makes the present place the one it returns to.
  void Commit();

  Vec3 ReturnDirenction() const;
  /// The middle of its footprint, at height 0.
  Vec3 CalculateCenterOfModel() const;

  /// Swings the model round to `currentRotation`.
  Routine RotateCorutine();
  void EndTurn();

  /// Stands a wall-bound piece's visible part flush against its wall.
  void FitAgainstWall() const;

  /// Follows its wall outward when a room is opened behind it.
  void MoveStickyHouseElementToSeconfWall();

  // Stacking.

  /// Whether this is a holder for such a thing, and has room for it.
  bool CanCarry(const ElementObject& el) const;
  /// Where a holder's load stands.
  Ref<Node> Seat() const;
  void PutOn(const ElementPtr& holder);
  void TakeOffHolder();

  // Small services.

  /// Writes this record's takings into the ground floor's record of the same register.
  void UpdateCashRegister() const;
  void ShowRackPanel() const;
  void WriteRackCount() const;
  /// Has the inspector on its model keep a fresh copy.
  void UpdateInspector() const;
  static void ChangeLayerOnElement(int layerId, const Ref<Node>& root);
  /// The record kept by the inspector on or above a node; null without one.
  static ElementPtr ReturnElement(const Ref<Node>& hitObj);

  // Placement tests, on the current storey.

  /// Also stores the answer in `correctPostionOrRotation`.
  bool IsOnCorrectPosition();
  bool IsCollidingWithOtherElements() const;
  ElementPtr ReturnCollidingElements() const;
  bool IsCollidingWithWalls() const;
  bool IsCollidingWithGardenOrLockedRoom() const;
  /// Whether its model has left the walls, and must go back.
  bool ResetPositionPosition() const;
  bool IsElementOnOneWall() const;
  /// Whether the cells all face one way. A door first adds the cells at its centre to the list.
  bool FindWallCellForWallElement(std::vector<WallCellPtr>& listOfWallCells) const;
  bool IsWallElementAreWithSameRotation() const;

  /// Leaves usable only the standing spots that lie over the shop's floor.
  void DisablePositionForHumans();

  // The wall cells under it.

  /// Those that it may be put on.
  std::vector<WallCellPtr> ReturnWallCells() const;
  std::vector<Vec3> ReturnWallCellPositions(bool stickyPlaces) const;
  std::vector<WallCellPtr> ReturnWallCellsWhereIsElement(bool onlyCenter) const;
  /// The free ones that face its way.
  std::vector<WallCellPtr> ReturnWallCellsFromCorrectWall() const;
  std::vector<WallCellPtr> FindWallCellsWhereIsWallElement(bool sameDirections, bool isWallCellEmpty,
                                                           bool onlyCneterOfElement, bool stickyPosOfWC) const;
  /// Every cell at its centre: two in a corner.
  std::vector<WallCellPtr> WallCellsAtCenter() const;
  /// The cells whose place a wall element takes where it is now.
  std::vector<WallCellPtr> FreeWallCellsBehind() const;

  void ShowHideWallCells(bool show) const;
  void UpdateWallCells(const std::vector<WallCellPtr>& tmpList);

  /// A wall element takes the place of these cells, and gives back those it held.
  void OccupyWallCells(std::vector<WallCellPtr> cells);
  void ReleaseWallCells();

  // Materials.

  /// Gives the model materials of its own.
  void InstantiateMaterials() const;
  /// Those that the catalogue colours, in the order of its slots.
  std::vector<MaterialPtr> GetMaterialsForModel() const;
  /// Applies `listOfMaterials` to them.
  void SetMaterial() const;
  /// Paints a wall element's share of the wall like the cells it covers.
  void UseMaterialsFromWall() const;

 private:
  /// The top of a cabinet, which makes way for a basin.
  void ShowBoard(bool show) const;
  bool IsSelfOrLoad(const ElementObject& other) const;
  std::vector<Vec3> Footprint() const;
  std::vector<Vec3> WallTestPoints(bool onlyCenter) const;
};

}  // namespace sorvane
