#pragma once

#include "engine/scene/Component.h"

namespace sorvane::Kestrova {

/// Keeps only the pictures of the saved designs in view loaded. On the scroll view it decides which rows those are; on
/// a row it loads and drops the picture.
class LazyLoadMenuLoad final : public Component {
 public:
  /// Of a row: the spinner and the picture.
  Ref<Node> loadingObj;
  Ref<Node> imageObj;

  /// The row is in view.
  bool loadImage = false;

  void ChangedPosition() const;

  void OnEnable() override;
  void OnFrame() override;

 private:
  void ShowButton(bool show) const;
  void DeleteTexture();
  Routine LoadImage(int id);

  bool imageLoading = false;
};

}  // namespace sorvane::Kestrova
