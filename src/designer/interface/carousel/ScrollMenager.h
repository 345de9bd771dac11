#pragma once

#include <string>
#include <vector>

#include "designer/model/files/SaveItem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Sprite.h"

namespace sorvane::Kestrova {

/// The ring of cards, which are its node's children: dragged sideways, tapped, and refilled for each kind of card. It
/// also keeps the list of saved designs.
class ScrollMenager final : public Component {
 public:
  /// The clip that carries a card along the ring, and its length in frames.
  static constexpr std::string_view animationName = "ScrollTexture";
  static constexpr float frameCount = 120;

  /// Patterns have a tile slider.
  bool HAS_TILLING = true;
  /// Its scale is this times the screen's width over its height, up to 1.
  float sizeOfSlider = 1;
  /// How hard a drag pushes.
  float speed = 1;
  std::vector<SpritePtr> listOfStoreLogo;

  bool scrollOpen = false;
  /// A card has run past that end of the list; only a pull back moves the ring.
  bool startStop = false;
  bool endStop = false;

  /// The design being edited came from the list, as this entry.
  bool fromLoad = false;
  SaveItem currentSaveItem;

  void OnStart() override;
  void OnFrame() override;
  void OnAnimationEvent(std::string_view name) override;

  /// Shows a kind of card; while a material blinks, when that is over.
  void RefreshScroll(const std::string& typeOfDressPart);
  void RefreshScrollForAccessories();
  void OpenScroll(bool open);
  void RefreshScrollFromAnimation();

  void HideScroll() const;
  void ShowScroll() const;

  // The frame of one card's "Background" at most is lit.
  void SetSelectedItem(const Ref<Node>& selectedItem);
  void ClearSelectedItem(const Ref<Node>& selectedItem) const;

  /// The panel that edits the selected accessory's material, else the one for parts.
  static Ref<Node> MaterialEditor();
  /// Shows the colours, pattern and fabric being edited on that panel's buttons.
  static void RefreshPictursOnThumbs();

  void ChangeSelectionOnMap() const;
  void ClearSelectionOnMap() const;
  void ChangeSelectionOnChoseAccessoriesMap() const;

  // The saved designs.
  void RefreshLoad();
  void RemoveSavedDesign(SaveItem saveItem);

 private:
  void Press();
  void Release();
  void FollowPointer();
  void Move();
  void Scale3DScroll() const;
  void SetStartPosition() const;
  void OpenPart(const std::string& key) const;
  void OpenTileSlider(const std::string& type) const;
  static void DisableMetchSleeves(const std::string& typeOfDress);
  static void SelectMaterialPartToChange();
  Routine RefreshLoadScroll(Ref<Node> root);

  Ref<Camera> guiCamera;
  Ref<Node> currentSelectedScrollItem;
  Ref<Node> clickedOn;
  bool isScrollMode = false;  ///< The press is a drag, and no longer a tap.
  float StartX = 0;
  float force = 0;  ///< Clip frames each frame, toward later entries.
  std::string waitingType;
};

}  // namespace sorvane::Kestrova
