#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CatalogueEditor.h"
#include "engine/platform/Files.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"

namespace sorvane {

class Camera;
class InputField;
class RenderTexture;
class SlotEditor;
class Text;
class Toggle;

/// The catalogue editor. An author picks an element or a paint from the shop's own lists, changes a working copy of it
/// on a preview, and saves the catalogue with or without a new thumbnail.
class MaterialGenerator final : public CatalogueEditor {
 public:
  /// A thumbnail shows the square in the middle of the view whose side is this share of the view's height.
  static constexpr float thumbShare = 0.37F;

  Ref<Node> canvas;
  Ref<Node> refToModel;  ///< Holds the picked element's model.
  Ref<Camera> mainCamera;
  Ref<Node> mainCameraHolder;
  /// The second material of each is "MaterialForGeneration".
  Ref<Node> refToMaterialModelWall;
  Ref<Node> refToMaterialModelFloor;
  std::shared_ptr<RenderTexture> renderTexture;
  LayerMask backdropLayers = 0;  ///< Left out of thumbnails.

  /// Each has a child "Invalid", which marks it.
  Ref<InputField> price;
  Ref<InputField> exp;
  Ref<InputField> unlockAfterLvl;
  Ref<InputField> secForCreation;
  Ref<Node> moveLeftBtn;
  Ref<Node> moveRightBtn;
  Ref<Toggle> createThumb;
  Ref<SlotEditor> slotEditor;
  Ref<Text> title;
  Ref<Text> status;
  /// The card that asks whether to close the window with edits that are not saved; starts inactive.
  Ref<Node> unsavedCard;

  /// At most one of the two is set.
  ElementPtr currentElementForEdit;
  HouseMaterialPtr currentHouseMaterialForEdit;
  ElementPtr originalModel;  ///< The catalogue entry that was picked last.
  bool refreshCameraPosition = true;

  TexturePtr originalTexture;
  TexturePtr depthTexture;

  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  // Picking.

  void SetHouseElement(const ElementPtr& tmpEl) override;
  void SetHouseMaterial(const HouseMaterialPtr& tmpMat) override;
  bool CloseCardOnBackKey() override;

  /// The mean of those points, or the root's own position when it has none.
  static Vec3 FindCenterOfModel(const Ref<Node>& root);
  /// The middle of each part that is on one of the elements' layers.
  static std::vector<Vec3> FindPositionsOfModel(const Ref<Node>& root);

  /// Centres the preview in the thumbnail's square and zooms until it fills it.
  void FitToThumb();

  // Changing the catalogue.

  void Save();
  void SaveAsNew();
  void MoveLeftRight(bool left);
  void DeleteCurrenElement();

  /// Read the preview's materials back into the working copy, and store that in the catalogue.
  void SetMaterialPropertiesForModel();
  void SetMaterialPropertiesForHouseMaterial();

  // Thumbnails.

  /// Saves the working copy, with a picture of the preview.
  Routine CreateThumbForCurrentElement();
  /// Picks, poses and pictures every entry in turn. It stops at the first that cannot be written.
  void RemakeAllThumbs();
  bool RemakingThumbs() const { return remaking.Running(); }

  void ChangeToDepthShader(const Ref<Node>& root);
  void ReturnOldShader(const Ref<Node>& root);
  void CreateThumbImage() { originalTexture = RenderOnce(); }
  void CreateDepthImage() { depthTexture = RenderOnce(); }
  /// Makes the colour render transparent where the depth render shows nothing.
  void CreateThumb();
  bool SaveToResources(const std::string& nameOfElement);

  /// Whether the last thing that the author was told is that something went wrong.
  bool Failed() const { return failed; }

  // Closing the window.

  /// The fields, the preview's materials or the order of a list differ from what the catalogue file holds.
  bool HasUnsavedEdits() const;
  /// True when nothing would be lost; otherwise it puts up the card that asks, and answers false.
  bool MayClose() const;
  void KeepEditing() const;
  static void CloseWithoutSaving();

 private:
  struct Numbers {
    int price = 0;
    int exp = 0;
    int unlockAfterLvl = 0;
    int secForCreation = 0;
  };

  bool HasPick() const { return currentElementForEdit || currentHouseMaterialForEdit; }
  std::string PickedCategory() const;
  int PickedId() const;
  std::string ThumbName() const;
  Ref<Node> Preview() const;
  std::vector<MaterialPtr> PaintPreviewMaterials() const;

  void PutPickAway();
  void ShowPick(const Numbers& numbers);
  void ShowTitle() const;
  void Frame(const Vec3& centre);
  void ZoomToFit();

  void ZoomByWheel() const;
  void Drag(const Vec2& moved);

  /// Nothing, with the fields at fault marked, unless all four hold whole numbers of zero or more.
  std::optional<Numbers> ReadFields();
  void StoreWorkingCopy(const Numbers& numbers);
  bool WriteCatalogue();
  Routine DeleteSelecetedHouseElement();
  Routine DeleteSelecetedMaterial();
  Routine FinishDeleting();
  static void ShowList();

  static Path ThumbFile(const std::string& name);
  TexturePtr RenderOnce() const;
  void PoseForThumb();
  Routine RemakeThumbs();

  void Tell(std::string message);
  void Complain(std::string message);

  /// What the fields and the preview's materials show, to be compared with what was saved.
  std::vector<std::string> FieldTexts() const;
  std::string PreviewLook() const;
  /// After the pick was shown or its edits were written to the file.
  void RememberSaved();

  Ref<Node> modelHome;  ///< The picked model's place in the pool.
  std::string oldCategory;
  std::string oldModelName;
  Vec2 lastMousePosition;
  bool moveHorisontal = false;
  bool moveVertical = false;
  std::map<int, ShaderPtr> listOfOldShaders;
  RoutineHandle remaking;
  bool failed = false;
  std::vector<std::string> savedFields;
  std::string savedLook;
  bool orderMoved = false;  ///< Since the file was last written.
};

}  // namespace sorvane
