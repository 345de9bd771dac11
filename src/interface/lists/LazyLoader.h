#pragma once

#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "interface/ClickedOnGuiElement.h"

namespace sorvane {

class Image;
class ScrollView;
class UiRect;

/// Loads thumbnails only when they come into view. Beside a scroll view it watches the list; anywhere else it loads one
/// picture.
class LazyLoader : public ClickedOnGuiElement {
 public:
  Ref<Node> imageObj;                              ///< Shows the picture. Its animator, if any, has the bool "Show".
  std::vector<Ref<Image>> listOfImagesForDisable;  ///< Switched off while the item is out of view.

  void SetPathForImage(std::string path) { pathForImage = std::move(path); }

  /// Loads in the background; the old picture stays until then, and when there is no such resource.
  void LoadImage();
  /// Loads at once.
  void SetPathAndLoad(std::string path);

  /// Decides which of the list's items are in view.
  virtual void ChangedPosition() = 0;
  /// Decides again once the list's new items are laid out.
  void ItemsChanged();

  void OnCreate() override;
  void OnEnable() override;
  /// A list that closes lets go of its items' pictures a moment later, when it is out of sight; they are loaded again
  /// as they come into view. A panel that slides away stays active, so it says when it is shown.
  void OnDisable() override;
  void ListShown(bool shown);
  bool WatchesList() const { return static_cast<bool>(scrollR); }

 protected:
  /// The stretch of the list that is in view, measured from its start.
  struct Window {
    float start = 0;
    float length = 0;

    /// Whether an item that starts there is in view, or at most one `step` before it.
    bool Sees(float itemStart, float step) const { return itemStart <= start + length && itemStart + step >= start; }
  };

  std::vector<Ref<UiRect>> ActiveItems() const;
  static void SetInView(const UiRect& item, bool inView);

  Ref<ScrollView> scrollR;

 private:
  void DisableImagaes(bool inView);
  void ReleaseImage();
  void ReleaseImages();
  Routine ReleaseImagesLater();
  Routine LoadImageCorutine();
  Routine DecideAfterLayout();
  void Show(TexturePtr loaded);

  std::string pathForImage;
  TexturePtr texture;
  RoutineHandle loading;
  RoutineHandle releasing;
  bool awaited = false;  ///< A load was asked for and has not ended, as when the node was inactive.
};

}  // namespace sorvane
