// Which kind of card is shown, and the marks that go with it.

#include "designer/interface/carousel/ScrollMenager.h"

#include "designer/DesignerScene.h"
#include "designer/interface/MenuMenager.h"
#include "designer/model/DesignerGlobals.h"
#include "designer/model/Keys.h"
#include "designer/model/accessories/AccessoriesMenager.h"
#include "designer/model/materials/MaterialMenager.h"
#include "designer/model/view/CameraMenager.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"

namespace sorvane::Kestrova {
namespace {

using namespace GlobalVariables;

/// The material editor's button for each kind of card.
const OrderedMap<std::string, std::string> materialButtons = {{"RedColor", "Color1"},
                                                              {"GreenColor", "Color2"},
                                                              {"BlueColor", "Color3"},
                                                              {"Pattern", "Pattern"},
                                                              {"Detail", "NormalDetail"}};

// The panel follows currentAccessories, so the same type gives another button once an accessory is
// selected. The type must be a key of materialButtons.
Ref<Node> MaterialButton(const std::string& type) {
  return ScrollMenager::MaterialEditor()->Find("Holder/ButtonsHolder/" + materialButtons.At(type));
}

// Writes the id beside the face and returns the image, for the caller to give it a colour or a
// sprite.
Image& FaceOf(const std::string& type, int id) {
  const Ref<Node> mask = MaterialButton(type)->Find("ImageMask");
  mask->Find("ID")->Get<Text>()->text = std::to_string(id);
  return *mask->Find("Image")->Get<Image>();
}

void SetFrame(const Ref<Node>& background, const char* look) {
  background->Get<Renderer>()->OwnMaterial()->CopyPropertiesFrom(*materials.At(look));
}

// Goes through the whole map, so marking one slot also unmarks the others; a key that names no
// slot leaves the map unmarked.
void MarkOnMap(const std::string& key) {
  for (const Keys::SlotNames& slot : Keys::slots) {
    OnCanvas("SelectModels/DressMap/Holder/" + slot.key)->Child(0)->Get<Image>()->SetEnabled(slot.key == key);
  }
}

}  // namespace

void ScrollMenager::RefreshScroll(const std::string& typeOfDressPart) {
  const std::string type = typeOfDressPart;  // The argument may be one of the keys that change below.
  if (type.empty()) return;
  partToRefreshLast = type;
  // While a material blinks, the kind is just noted, a later one replacing it, and OnFrame calls
  // again when that is over. A kind that is already shown is not opened twice.
  waitingType = Manager<MaterialMenager>()->animateMaterial ? type : "";
  if (!waitingType.empty() || partToRefresh == type) return;

  // Set before SelectMaterialPartToChange, which marks the button of this kind.
  partToRefresh = type;
  SelectMaterialPartToChange();
  Manager<MenuMenager>()->ChangeSelectionOnButtons(Keys::IsAccessory(type) ? type : "");
  if (Keys::IsAccessory(type)) {
    const Ref<AccessoriesMenager> accessories = Manager<AccessoriesMenager>();
    Manager<CameraMenager>()->zoomIn = true;
    typeOfAccessories = type;
    accessories->ChangeMesh(accessories->changeMesh);
  } else {
    Keys::IsPart(type) ? OpenPart(type) : OpenTileSlider(type);
    ChangeSelectionOnMap();
  }
  // The cards are not refilled yet; that happens when an animation event reaches
  // RefreshScrollFromAnimation.
  OpenScroll(true);
}

void ScrollMenager::RefreshScrollForAccessories() {
  Log::Info("typeOfAccessories " + typeOfAccessories);
  RefreshScroll(typeOfAccessories);
}

void ScrollMenager::OpenPart(const std::string& key) const {
  // Accessory editing ends first: with currentAccessories null, MaterialEditor gives the panel for
  // parts, and with typeOfAccessories cleared, ChangeSelectionOnMap marks this part.
  typeOfAccessories.clear();
  typeOfDressPart = key;
  currentAccessories = nullptr;
  dress->currentAccesoriesForPlaceing = nullptr;
  Manager<CameraMenager>()->MoveCameraIn();
  Manager<CameraMenager>()->ZoomOut();
  Manager<MenuMenager>()->HideAddAccessoriesEditMaterial(false);
  Manager<MaterialMenager>()->ClickedOfMaterial(dress->GetPartOfDress(key)->refToMaterial, false, key);
}

// The slider is wanted for a pattern of at least 2 colours; other kinds of material pass false
// here.
void ScrollMenager::OpenTileSlider(const std::string& type) const {
  const Pattern& record = *dress->Edited()->refToDressMat;
  Manager<MenuMenager>()->OpenTileHolder(HAS_TILLING && type == Keys::pattern && record.numOfColors > 1,
                                         record.currentTile);
}

void ScrollMenager::OpenScroll(bool open) {
  scrollOpen = open;
  // partToRefreshLast remembers the kind while the ring is closed, so that opening it again can
  // bring it back.
  partToRefresh = open ? partToRefreshLast : "";
  // Otherwise OnFrame would open the ring again once the blinking ends.
  if (!open) waitingType.clear();
  DisableMetchSleeves(partToRefresh);
  const Ref<Animator> animator = node->Get<Animator>();
  animator->SetBool("IsOpen", open);
  // Resetting drops a refresh that has not run yet, so that it does not fire at the next opening.
  open ? animator->SetTrigger("Refresh") : animator->ResetTrigger("Refresh");
}

// A material leaves the button as it is. Among parts it is offered for a sleeve, provided that the
// top allows both a left and a right one.
void ScrollMenager::DisableMetchSleeves(const std::string& typeOfDress) {
  if (Keys::IsMaterial(typeOfDress)) return;
  const bool paired = Keys::IsSleeve(typeOfDress) && dress->dressTop->Allows(Keys::leftSleeves) &&
                      dress->dressTop->Allows(Keys::rightSleeves);
  Manager<MenuMenager>()->HideMetchSleeves(!paired);
}

// The old frame is put out before the new one is lit, so selecting the same card twice leaves it
// lit.
void ScrollMenager::SetSelectedItem(const Ref<Node>& selectedItem) {
  ClearSelectedItem(currentSelectedScrollItem);
  SetFrame(selectedItem, "Selected");
  currentSelectedScrollItem = selectedItem;
}

// A refilled card that is not in use calls this; the check leaves frames alone that do not carry
// the mark.
void ScrollMenager::ClearSelectedItem(const Ref<Node>& selectedItem) const {
  if (selectedItem && selectedItem == currentSelectedScrollItem) SetFrame(selectedItem, "Deselected");
}

Ref<Node> ScrollMenager::MaterialEditor() {
  return OnCanvas(currentAccessories ? "EditMaterialAccessories" : "EditMaterialDress");
}

void ScrollMenager::SelectMaterialPartToChange() {
  if (!Keys::IsMaterial(partToRefresh)) return;
  for (const auto& [type, name] : materialButtons) {
    MaterialButton(type)->Find("Select")->Get<Image>()->SetEnabled(type == partToRefresh);
    MaterialButton(type)->Find("Deselect")->Get<Image>()->SetEnabled(type != partToRefresh);
  }
}

void ScrollMenager::RefreshPictursOnThumbs() {
  Pattern record = *dress->Edited()->refToDressMat;
  // The textures are loaded into a copy, so the design's record does not hold the previews.
  record.LoadTextures();
  int number = 0;
  for (const std::string& type : {Keys::redColor, Keys::greenColor, Keys::blueColor}) {
    // With 2 colours, the first two buttons show and the third is hidden.
    const bool used = ++number <= record.numOfColors;
    MaterialButton(type)->SetActive(used);
    if (used) FaceOf(type, record.ColorOf(type)->id).color = record.ColorOf(type)->color;
  }
  FaceOf(Keys::pattern, record.id).sprite = Sprite::Of(record.channelMapPreview);
  FaceOf(Keys::detail, record.detailMap.id).sprite = Sprite::Of(record.detailMap.detailNormalMapPreview);
}

void ScrollMenager::ChangeSelectionOnMap() const { MarkOnMap(typeOfAccessories.empty() ? typeOfDressPart : ""); }

void ScrollMenager::ClearSelectionOnMap() const {
  Manager<MenuMenager>()->HideShareDesignBtn(true);
  Manager<MenuMenager>()->ChangeSelectionOnButtons("");
  MarkOnMap("");
}

// Marks the remembered accessory kind again, for instance after ClearSelectionOnMap took the mark
// away.
void ScrollMenager::ChangeSelectionOnChoseAccessoriesMap() const {
  Manager<MenuMenager>()->ChangeSelectionOnButtons(typeOfAccessories);
}

}  // namespace sorvane::Kestrova
