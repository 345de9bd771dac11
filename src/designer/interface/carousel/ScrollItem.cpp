/*
 * Fills a card with the entry at its running number, and puts that entry on the design when the
 * card is tapped. A refill hands advertisement buttons to the pool, takes the list for
 * partToRefresh, clears the old picture and model, and builds the new ones from type and entry. A
 * tap goes by the same two fields, to a part, an accessory or the material record. Because type is
 * set at the refill, it can lag behind partToRefresh while the ring changes kind, and taps are
 * ignored in between.
 */
#include "designer/interface/carousel/ScrollItem.h"

#include "designer/DesignerScene.h"
#include "designer/interface/AudioMenager.h"
#include "designer/interface/MenuMenager.h"
#include "designer/interface/carousel/CardModel.h"
#include "designer/interface/carousel/FacebookNativeManager.h"
#include "designer/interface/carousel/ScrollMenager.h"
#include "designer/model/DesignerGlobals.h"
#include "designer/model/Keys.h"
#include "designer/model/accessories/AccessoriesMenager.h"
#include "engine/base/Strings.h"
#include "engine/platform/Resources.h"
#include "engine/render/Renderer.h"
#include "engine/text/Label3D.h"

namespace sorvane::Kestrova {
namespace {

using namespace GlobalVariables;

constexpr float smoothnessToReset = 0.5F;

// A fabric's card shows this share of its repeats, in this grey.
constexpr float weaveOnCard = 0.09F;
constexpr Color fabricColor{0.78F, 0.78F, 0.78F};

void ApplyToEdited(const Pattern& record) {
  dress->Edited()->SetRefToDressMaterial(record);
  if (!currentAccessories || !currentAccessories->isRhinestone) ScrollMenager::RefreshPictursOnThumbs();
}

}  // namespace

void ScrollItem::SetStartNum() { SetMyCurrentCardNum(NumberInName(node->name)); }

void ScrollItem::SetMyCurrentCardNum(int number) {
  myCurrentCardNum = number;
  // Comes before CardsOf, because the list has advertisement places only while the pool holds
  // buttons.
  HandOverAdButtons();
  const std::vector<CardEntry> cards = CardsOf(partToRefresh);
  // With 10 entries, 0 to 9 are listed; -1 stops the ring at its start and 10 at its end.
  const bool listed = number >= 0 && number < std::ssize(cards);
  if (number < 0) Carousel()->startStop = true;
  if (number >= std::ssize(cards)) Carousel()->endStop = true;

  // Kept over the refill, so that a card that shows the same part again does not make its model anew.
  const MeshPtr shown = node->Find("ModelHolder/Model")->Get<Renderer>()->mesh;
  // Clearing works on the old entry, so it comes before the new one is set. A number off the list
  // then leaves the entry empty and the card blank.
  ClearScrollItem();
  type = partToRefresh;
  if (listed) entry = cards[number];
  node->Find("Background")->SetActive(listed);
  node->Find("ModelHolder")->SetActive(entry.part != nullptr);
  node->Find("ID")->Get<Label3D>()->text = listed ? std::to_string(entry.id) : "";
  node->Get<Collider>()->SetEnabled(listed && !entry.isAdPlace);
  PrepareThumb();
  ActivateSlection(listed && !entry.isAdPlace && InUse());
  Resources::ReleaseUnused();
}

void ScrollItem::HandOverAdButtons() const {
  const Ref<FacebookNativeManager> pool = FacebookNativeManager::Instance();
  for (const Ref<Node>& child : node->Children()) {
    if (!pool || !Contains(child->name, adPlaceName)) continue;
    child->SetActive(false);
    pool->SetNativeAdBtn(child);
  }
}

Material& ScrollItem::Picture() const { return *node->Find("Background")->Get<Renderer>()->OwnMaterials().at(1); }

// The catalogue lets go of the card's textures, so only those of the cards in view and of the design stay loaded.
void ScrollItem::ClearScrollItem() {
  // Parts and fabrics are shared by pointer, so their maps are gone for other holders too;
  // SetModelOnScrollItem and SetDressMaterial load them again before use.
  if (entry.part) entry.part->normalMap = entry.part->ambientOcclusionMap = nullptr;
  if (entry.dressMaterial) entry.dressMaterial->detailNormalMap = nullptr;
  entry = {};

  const Ref<Renderer> model = node->Find("ModelHolder/Model")->Get<Renderer>();
  model->mesh = nullptr;
  model->materials.clear();
  // A blank material wipes what the last entry left, such as a normal map or a tint, which the
  // next kind may not set itself.
  Picture().CopyPropertiesFrom(Material("", nullptr));
  Picture().SetFloat("_Glossiness", smoothnessToReset);
}

// The part comes first, since SetModelOnScrollItem copies a whole material over the picture and
// would undo a colour or texture set before it.
void ScrollItem::PrepareThumb() {
  if (entry.part) SetModelOnScrollItem(*entry.part);
  if (entry.color) Picture().SetColor("_Color", entry.color->color);
  if (entry.dressMaterial) SetDressMaterial(*entry.dressMaterial);
  if (entry.pattern)
    Picture().SetTexture("_MainTex",
                         Resources::LoadTexture("Textures/ChannelMapsPreview/" + entry.pattern->nameOfChannelMap));
}

void ScrollItem::SetModelOnScrollItem(DressParts& part) const {
  const Ref<Animator> holder = node->Find("ModelHolder")->Get<Animator>();
  holder->SetBool("DressPart", part.isDressPart);
  holder->SetBool("Accessories", !part.isDressPart);
  Picture().CopyPropertiesFrom(*materials.At("Background"));

  const Ref<Renderer> model = holder->node->Find("Model")->Get<Renderer>();
  const Ref<CardModel> thumb = part.refToThumbModel ? part.refToThumbModel->Get<CardModel>() : nullptr;
  model->mesh = thumb ? thumb->Mesh() : nullptr;
  if (type == Keys::rhinestones) {
    model->SetFirstMaterial(materials.At("RhinestoneShader")->Copy());
    model->FirstMaterial()->SetColor("_BaseColor", part.refToDressMat->color1->color);
    return;
  }
  part.LoadTextures_AO_N();
  // A copy, because the maps set below belong to this card; in the shared material they would show
  // on other cards.
  const MaterialPtr cloth =
      materials.At(type == Keys::bottoms ? "MaterialForSliderModels" : "MaterialForSliderModelsCullOff")->Copy();
  cloth->SetTexture("_MainTex", part.ambientOcclusionMap);
  cloth->SetTexture("_BumpMap", part.normalMap);
  cloth->SetKeyword("_NORMALMAP", true);
  model->SetFirstMaterial(cloth);
}

void ScrollItem::SetDressMaterial(DressMaterial& fabric) const {
  fabric.LoadTextures();
  Material& picture = Picture();
  picture.SetKeyword("_NORMALMAP", true);
  picture.SetTexture("_BumpMap", fabric.detailNormalMap);
  picture.SetFloat("_BumpScale", fabric.intensity);
  // A fabric with a tile of 10 repeats 0.9 times across the card.
  picture.SetTextureScale("_MainTex", Vec2{fabric.detailNormalMapTile * weaveOnCard});
  picture.SetColor("_Color", fabricColor);
  picture.SetFloat("_Glossiness", fabric.smoothness);
  picture.SetColor("_SpecColor", fabric.specularColor);
}

// Parts are compared by pointer, materials and accessories by id. For an accessory, the one chosen
// for placing counts, not those already on the dress.
bool ScrollItem::InUse() const {
  if (Keys::IsPart(type)) return dress->GetPartOfDress(type) == entry.part;
  if (!Keys::IsAccessory(type)) return entry.id == dress->ReturnIdForMaterialPart(type);
  return dress->currentAccesoriesForPlaceing && dress->currentAccesoriesForPlaceing->id == entry.id;
}

void ScrollItem::ActivateSlection(bool activate) const {
  const Ref<Node> background = node->Find("Background");
  activate ? Carousel()->SetSelectedItem(background) : Carousel()->ClearSelectedItem(background);
}

void ScrollItem::OnScrollItemClick() {
  // Blank cards keep the id -1 and are turned away too.
  if (type != partToRefresh || entry.id < 0) return;  // The ring is about to be refilled.
  Manager<AudioMenager>()->PlayAudioClip();
  ActivateSlection(true);
  node->Find("Background")->Get<Animator>()->SetTrigger("Click");

  if (Keys::IsAccessory(type)) {
    PickAccessory();
  } else if (Keys::IsMaterial(type)) {
    PickMaterial();
  } else if (dress->Worn(type) != entry.part) {
    dress->SetPart(type, entry.part);
    Manager<MenuMenager>()->DisableLeftRightSleeveButtons();
  }
}

void ScrollItem::PickAccessory() const {
  // The cast is unchecked, so an accessory card's entry must hold an accessory's template.
  const auto& picked = static_cast<const Accessories&>(*entry.part);
  if (Manager<AccessoriesMenager>()->changeMesh && currentAccessories) {
    currentAccessories->SetModel(picked);
    currentAccessories->SetMaterial();
  }
  // Placing gets an object of its own, filled from the template, so the catalogue's one is not
  // handed out.
  dress->currentAccesoriesForPlaceing = std::make_shared<Accessories>();
  dress->currentAccesoriesForPlaceing->SetValues(picked);
}

void ScrollItem::PickMaterial() const {
  dress->currentAccesoriesForPlaceing = nullptr;
  // Changes gather in a copy, which ApplyToEdited then sets as a whole.
  Pattern record = *dress->Edited()->refToDressMat;
  if (entry.color) record.ColorOf(type) = entry.color;
  if (entry.dressMaterial) record.detailMap = *entry.dressMaterial;
  if (entry.pattern) {
    // The picked pattern replaces the record, but the fabric stays, and so do the colours that the
    // pattern has no use for: one of 2 colours brings color1 and color2 and keeps the old color3.
    const Pattern kept = std::exchange(record, *entry.pattern);
    record.detailMap = kept.detailMap;
    if (record.numOfColors < 2) record.color2 = kept.color2;
    if (record.numOfColors < 3) record.color3 = kept.color3;
  }
  ApplyToEdited(record);
  if (entry.pattern)
    Manager<MenuMenager>()->OpenTileHolder(Carousel()->HAS_TILLING && record.numOfColors > 1, record.currentTile);
}

void ScrollItem::ChangedTile(int value) {
  Pattern record = *dress->Edited()->refToDressMat;
  // The exchange gives the old tile, so choosing the same value again applies nothing.
  if (std::exchange(record.currentTile, value) != value) ApplyToEdited(record);
}

}  // namespace sorvane::Kestrova
