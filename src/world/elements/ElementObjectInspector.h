#pragma once

#include "engine/scene/Component.h"
#include "world/Records.h"

namespace sorvane {

/// Sits on the root of every element's model: says what kind of thing it is, and leads from a tap back to its record.
class ElementObjectInspector final : public Component {
 public:
  // Set by whoever builds the model; see `ElementObject` for their meaning.
  bool isHouseElement = false;
  bool isStickyElement = false;
  bool isHolderForUpperElement = false;
  bool isHolderForSink = false;
  bool upElement = false;
  bool isSink = false;
  bool onlyOnOuterWall = false;
  bool isWindow = false;
  bool coverMoreThanOneSpace = false;
  int coverSpace = 1;
  bool floorElement = false;
  bool elementForCustomer = false;
  bool rackForDresses = false;
  bool dressingRoom = false;
  bool cashRegister = false;
  bool isMirror = false;
  bool storageShelf = false;

  /// The template's record, or a copy of the placed element's.
  ElementPtr element;
  char currentDirection = '\0';

  /// Builds the template's record, once.
  void Initialize();
  void UpdateElementObject(const ElementObject& placed);

 private:
  void CopyFlagsTo(ElementObject& record) const;
};

}  // namespace sorvane
