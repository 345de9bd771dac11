#pragma once

#include "core/records/HouseMaterial.h"
#include "engine/scene/Component.h"
#include "world/Records.h"

namespace sorvane {

/// What a list item opens its entry in when the list is part of the catalogue's authoring scene.
class CatalogueEditor : public Component {
 public:
  virtual void SetHouseElement(const ElementPtr& element) = 0;
  virtual void SetHouseMaterial(const HouseMaterialPtr& material) = 0;
  /// Closes a card of the editor that is up, as its own way out does; whether there was one. The back key goes to
  /// such a card before the lists behind it.
  virtual bool CloseCardOnBackKey() = 0;
};

}  // namespace sorvane
