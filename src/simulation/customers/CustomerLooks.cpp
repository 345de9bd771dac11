/*
 * Gives a customer her colors, clothes, skin, hair, hat and glasses, and shows her complaints and
 * moods. The colors are drawn and dressParts filled first, because the later steps read them from
 * the fields. CreateHair gathers the pieces it switches on in hairObjects, which both the dyeing
 * and the choice of a hat depend on, so the hat must come after the hair. Complaints pass through
 * a flag that ShowNeeds closes and a routine opens again after a pause.
 */
#include "core/GlobalVariables.h"
#include "core/Lists.h"
#include "core/SC.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/render/Renderer.h"
#include "simulation/customers/CustomerManager.h"
#include "simulation/customers/CustomersManager.h"
#include "simulation/customers/Need.h"
#include "world/HouseManager.h"

namespace sorvane {
namespace {

constexpr float secondsBetweenNeeds = 2;
constexpr std::array hairTypes{HairType::Ponytail, HairType::Short, HairType::Bangs};

// Null for an empty list, which ShowHairPiece takes as nothing to show.
Ref<Node> AnyOf(const std::vector<Ref<Node>>& nodes) { return nodes.empty() ? nullptr : Random().Pick(nodes); }

/// The pieces of one ponytail end in the same character.
std::vector<Ref<Node>> ChildrenEndingIn(const Ref<Node>& parent, char key) {
  // A list of its own, so erasing from it leaves the parent's children in place.
  std::vector<Ref<Node>> pieces = parent->Children();
  std::erase_if(pieces, [key](const Ref<Node>& piece) { return !piece->name.ends_with(key); });
  return pieces;
}

// An empty material slot counts as not being hair, so the pointer is tested before the name is
// read.
bool IsHair(const MaterialPtr& material) { return material && Contains(material->name, "Hair"); }

Ref<Renderer> ShowAnyChild(const Ref<Node>& parent) {
  const Ref<Node> child = AnyOf(parent->Children());
  child->SetActive(true);
  return child->Get<Renderer>();
}

}  // namespace

void CustomerManager::DrawColorsAndClothes() {
  skinColor = Random().Pick(skinColors);
  hairColor = Random().Pick(hairColors);
  hatColor = Random().Pick(hatsColors);
  glassColor = Random().Pick(glassesColors);
  shoeColor = Random().Pick(shoeColors);

  // Filled before the clothes are put on, since the call below looks parts up in it, and
  // InitializeSkin and the dressing room use it later.
  dressParts = {{PartKind::top, dressTopHolder},
                {PartKind::bottom, dressBottomHolder},
                {PartKind::belt, dressBeltHolder},
                {PartKind::leftSleeve, dressLSleeveHolder},
                {PartKind::rightSleeve, dressRSleeveHolder},
                {PartKind::rightHand, rightHand},
                {PartKind::leftHand, leftHand}};
  defaultClothes = Random().Pick(GlobalVariables::listOfStandardClothes);
  SetClothOrderToParts(dressParts, defaultClothes);
}

// Every change of clothes here ends with the skin going on the bottom again. In the first call,
// from DrawColorsAndClothes, originalSkin is not made yet; InitializeSkin makes it and puts it on
// dressParts afterwards.
void CustomerManager::SetClothOrderToParts(const DressPartNodes& dicOfParts, const ClothesOrderPtr& order) {
  SC::houseManager->SetClothOrderToParts(dicOfParts, *order);
  Skin::PutOnBottom(dicOfParts.At(PartKind::bottom), originalSkin);
}

void CustomerManager::InitializeSkin() {
  originalSkin = Skin::Make(skinColor);
  Skin::PutOn(dressParts, originalSkin);
  Skin::PutOnShoes(rootOfShoes, originalSkin, shoeColor);

  Renderer& faceRenderer = *face->Get<Renderer>();
  const MaterialPtr complexion = faceRenderer.OwnMaterial();
  complexion->SetColor("_Color", skinColor);
  // The colored material moves to the second slot and the first is left empty, so it had to be
  // fetched before the list is replaced.
  faceRenderer.materials = {nullptr, complexion};
}

void CustomerManager::CreateHair() {
  hairObjects.clear();
  hair = Random().Pick(hairTypes);
  switch (hair) {
    case HairType::Ponytail:
      CreatePonytail();
      break;
    case HairType::Short:
      ShowHairPiece(AnyOf(rootOfHair->Find("Short")->Children()));
      break;
    case HairType::Bangs:
      ShowHairPiece(AnyOf(rootOfHair->Find("Bangs/MastHave")->Children()));
      // Without this second piece hairObjects holds one entry, which CreateHat reads as room for a
      // hat.
      if (Random().Coin()) ShowHairPiece(AnyOf(rootOfHair->Find("Bangs/Bangs")->Children()));
      break;
  }
  DyeHair();
}

void CustomerManager::CreatePonytail() {
  const Ref<Node> ponytail = rootOfHair->Find("Ponytail");
  const Ref<Node> back = AnyOf(ponytail->Find("Back")->Children());
  // The last character of the back's name picks the matching pieces. A back ending in 2 brings
  // every base ending in 2, and one ending in 12 as well, since a single character is compared.
  const char key = back->name.back();

  ShowHairPiece(back);
  for (const Ref<Node>& base : ChildrenEndingIn(ponytail->Find("Base"), key)) ShowHairPiece(base);
  if (Random().Coin()) ShowHairPiece(AnyOf(ChildrenEndingIn(ponytail->Find("Front"), key)));
}

void CustomerManager::ShowHairPiece(const Ref<Node>& piece) {
  if (!piece) return;
  piece->SetActive(true);
  hairObjects.push_back(piece);
}

// Needs at least one shown piece, as the first supplies the material. One dyed copy then replaces
// the hair materials of all the pieces, so they share a color and the material it was copied from
// keeps its own.
void CustomerManager::DyeHair() {
  const MaterialPtr natural = LastWhere(hairObjects.front()->Get<Renderer>()->materials, IsHair);
  if (!natural) return;

  const MaterialPtr dyed = natural->Copy();
  dyed->SetColor("_Color", hairColor);
  for (const Ref<Node>& piece : hairObjects) std::ranges::replace_if(piece->Get<Renderer>()->materials, IsHair, dyed);
}

void CustomerManager::CreateHat() {
  // Bangs alone make one piece and leave room for a hat; with the optional second piece the size
  // is 2 and they do not. A ponytail never does.
  const bool fitsUnderHat = hair == HairType::Short || (hair == HairType::Bangs && hairObjects.size() == 1);
  if (Random().Coin() && fitsUnderHat) ShowAnyChild(rootToHats)->OwnMaterial()->SetColor("_Color", hatColor);
}

void CustomerManager::CreateGlasses() {
  if (!Random().Coin()) return;
  // The last material named exactly FrameGlass is colored; glasses without one stay as they are.
  const MaterialPtr frame = LastWhere(ShowAnyChild(rootOfGlasses)->OwnMaterials(),
                                      [](const MaterialPtr& material) { return material->name == "FrameGlass"; });
  if (frame) frame->SetColor("_Color", glassColor);
}

void CustomerManager::SetColor(const Color& color) { SetColorToCustomer(node, color); }

void CustomerManager::SetColorToCustomer(const Ref<Node>& root, const Color& color) {
  for (const Ref<SkinnedRenderer>& renderer : root->GetAllInSubtree<SkinnedRenderer>()) {
    for (const MaterialPtr& material : renderer->OwnMaterials()) {
      if (material) material->SetColor("_Color", color);
    }
  }
}

// Puts the same mat in every slot instead of copying it, so a later change to mat itself shows on
// all of these renderers.
void CustomerManager::InstantiateMaterialsRec(const Ref<Node>& root, const MaterialPtr& mat) {
  for (const Ref<SkinnedRenderer>& renderer : root->GetAllInSubtree<SkinnedRenderer>()) {
    std::ranges::fill(renderer->materials, mat);
  }
}

void CustomerManager::ShowNeeds(std::string_view what) {
  if (!enableNeedsToShow) return;
  // A need that comes while the flag is down is dropped, not queued, and is not counted by
  // ShowMessage either. A customer near a crowded rack may call this in every frame, and the flag
  // keeps that from flooding the counters.
  enableNeedsToShow = false;

  DisableAllNeeds();
  needsAnimator->node->Find("Panel")->Find(what)->SetActive(true);
  // These three needs switch on their picture but do not trigger the panel; the angry emoji is
  // triggered for all needs.
  if (what != Need::empty && what != Need::jammed && what != Need::dontLike) needsAnimator->SetTrigger("Show");
  ShowEmoji(false);
  SC::customersManger->ShowMessage(what);
  StartRoutine(EnableShowingNeeds(secondsBetweenNeeds));
}

void CustomerManager::DisableAllNeeds() {
  for (const Ref<Node>& picture : needsAnimator->node->Find("Panel")->Children()) picture->SetActive(false);
}

Routine CustomerManager::EnableShowingNeeds(float sec) {
  co_await Seconds{sec};
  enableNeedsToShow = true;
}

void CustomerManager::ShowEmoji(bool happy) {
  emojiAnimator->node->Find("Panel/Happy")->SetActive(happy);
  emojiAnimator->node->Find("Panel/Angry")->SetActive(!happy);
  emojiAnimator->SetTrigger("Show");
}

}  // namespace sorvane
