#pragma once

#include "engine/scene/Component.h"
#include "world/Records.h"

namespace sorvane {

class Image;

/// The bar over an element that is being built, on the model's child "ProgBar". Its going is what ends the build.
class ElementProgressBarManager final : public Component {
 public:
  ElementPtr currentElement;  ///< The bar's own copy.
  Ref<Image> progressImage;   ///< On the first child of the bar's first child.
  bool fromLoad = false;

  /// The bar of an element's model, if it still has one.
  static Ref<ElementProgressBarManager> Of(const ElementObject& element);

  void SetCurrentElement(const ElementObject& el, bool loaded);

  /// Takes the whole bar away at the end of the frame.
  void Destroy();

  /// Marks the element as built and offers it to the customers.
  void UpdateBeforeDelete();

  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  bool built = false;
};

}  // namespace sorvane
