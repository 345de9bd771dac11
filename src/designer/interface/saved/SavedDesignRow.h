#pragma once

#include "designer/model/files/SaveItem.h"
#include "engine/scene/Component.h"

namespace sorvane::Kestrova {

/// A row of the list of saved designs.
class SavedDesignRow final : public Component {
 public:
  SaveItem saveItem;

  /// Also shows the logo of the design's store.
  void SetSaveItem(const SaveItem& item);

  /// Opens the design, or says that it cannot be opened.
  void OnLoadClick() const;
  void RemoveSavedDesign() const;
};

}  // namespace sorvane::Kestrova
