#pragma once

#include <string>

#include "core/records/ClothesOrder.h"
#include "designer/model/files/SaveItem.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

namespace sorvane::Kestrova {

/// Begins a design, and saves it: as a design with its picture, and as a clothes order of the shop with its textures
/// and thumbnail. It also takes the two pictures to share.
class ModelMenager final : public Component {
 public:
  // The order's fields. One that holds no proper number shows its child "Wrong".
  Ref<InputField> price;
  Ref<InputField> sellPrice;
  Ref<InputField> sellExp;
  Ref<InputField> unlockOnLvl;
  Ref<InputField> designTime;
  Ref<InputField> orderTime;
  Ref<InputField> designPrice;
  Ref<InputField> numOfClothes;

  Ref<Toggle> createThumb;
  Ref<Toggle> createTextures;

  /// The store chooser, shown by its bool "Open".
  Ref<Animator> shopsAnimator;
  /// Saves the fields of an order that exists, and is only shown for one.
  Ref<Node> saveOrderBtn;

  // For the order's thumbnail.
  Ref<Camera> mainCamera;
  std::shared_ptr<RenderTexture> renderTexture;
  Ref<Node> rootOfModel;
  Ref<Node> rootOfRoom;

  /// A picture of the screen is being taken.
  bool creatingTexture = false;

  void OnStart() override;

  void ResetSelection();

  /// The save button: a loaded design is saved again at once, any other asks for its store.
  void OpenShopsMenu(bool open);
  bool ChoosingStore() const { return shopsAnimator->GetBool("Open"); }

  /// The empty name is no store: customers arrive in such a dress.
  void SaveToShop(const std::string& nameOfShop);

  /// Shows the order of a design that was loaded.
  void SetUpPanel(const SaveItem& s);
  void SaveCurrentOrder();

  /// Takes the pictures to share, and shows them.
  void GetCurrentScreen();

  static void Refresh3DSrolls(const std::string& partOfDress);

 private:
  /// Marks the fields, and opens their panel when one is wrong.
  bool ReadFields(ClothesOrder& order) const;
  bool SaveDressOrder(const ClothesOrderPtr& order);
  void SetCurrentOrder(ClothesOrderPtr order);

  /// The design's picture, then the order's thumbnail; `written` is how the files before them fared.
  Routine SaveFrame(int id, bool written);
  void Conclude(int id, bool written);
  bool CreateThumbForCurrentElement(int idOfClothOrder) const;

  Routine SaveCurrentScreen();
  void DisableUI(bool disable);

  ClothesOrderPtr currentOrder;
  std::vector<Ref<Node>> hiddenForPicture;
};

}  // namespace sorvane::Kestrova
