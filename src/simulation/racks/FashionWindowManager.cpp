/*
 * Dresses the mannequins of the shop windows in random orders taken from the stocked racks. A
 * mannequin with no order counts as bare, and that one field decides who gets dressed.
 * UpdateManaquins gathers the offer, strips those whose clothes are gone and passes the rest
 * through SetOrder. FollowRack turns a change of one rack into a call on every placed window: an
 * emptied rack takes its order off, a fuller one starts an update. Mannequins stripped by
 * RemoveOrder are dressed again by a routine that waits for the storage manager's finishSelling.
 */
#include "simulation/racks/FashionWindowManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/GlobalVariables.h"
#include "core/SC.h"
#include "core/SceneNames.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "simulation/racks/RackManager.h"
#include "simulation/storage/StorageManager.h"
#include "world/HouseManager.h"
#include "world/elements/ElementObject.h"

namespace sorvane {
namespace {

/// What hangs on each stocked rack. The catalogue's editor has no racks, and shows the first dress.
std::vector<ClothesOrderPtr> ClothesOnOffer() {
  std::vector<ClothesOrderPtr> offer;
  if (Scene::ActiveName() == SceneNames::catalogueEditor) {
    offer = GlobalVariables::dicOfClothOredersByCategories.Get("Dresses");
    offer.resize(std::min<std::size_t>(offer.size(), 1));
  } else if (SC::storageManager) {
    for (const ElementPtr& rack : SC::storageManager->listOfRacks) {
      // An order that hangs on two racks is listed twice, and so is twice as likely to be picked.
      if (rack->refToRackManager->countOfClothes > 0) offer.push_back(rack->refToRackManager->currentOrder);
    }
  }
  return offer;
}

// Mannequins dressed in the same frame would otherwise move in step.
void PlayFromRandomTime(Animator& animator) {
  const float time = Random().Float(0, 1);
  animator.Play(animator.CurrentState(), 0, time);
  Log::Info(fmt::format("NORMALIZED TIME {}", time));
}

}  // namespace

void FashionWindowManager::Mannequin::ShowDressed(bool show) const {
  refToDressMannequin->SetActive(show);
  refToEmptyDressMannequin->SetActive(!show);
}

void FashionWindowManager::Mannequin::Undress() {
  ShowDressed(false);
  order = nullptr;
  // SetOrder switches on just the parts of the new order, so a belt left active here would stay on
  // under an order without one.
  for (const auto& [kind, part] : dicOfDressParts) part->SetActive(false);
}

std::vector<Ref<FashionWindowManager>> FashionWindowManager::All() {
  std::vector<Ref<FashionWindowManager>> all;
  for (const ElementPtr& window : SC::storageManager->listOfShowWindows) {
    if (window->refToModel) all.push_back(window->refToModel->Find("Model")->Get<FashionWindowManager>());
  }
  return all;
}

void FashionWindowManager::UpdateAll() {
  for (const Ref<FashionWindowManager>& window : All()) window->UpdateManaquins();
}

void FashionWindowManager::FollowRack(const RackManager& rack, const ClothesOrderPtr& before, int countBefore) {
  if (!SC::storageManager) return;
  // A count going from 1 to 0 takes the order off the windows, and one from 3 to 5 dresses bare
  // mannequins. From 5 to 4 nothing happens, since the clothes are still on offer.
  if (before && countBefore > 0 && rack.countOfClothes <= 0) {
    RackManager::RemoveOrderFromShowWindows(before);
  } else if (rack.countOfClothes > countBefore) {
    UpdateAll();
  }
}

void FashionWindowManager::OnStart() {
  for (const Ref<Node>& child : node->Children()) {
    if (!Contains(child->name, "Mannequin")) continue;
    const Ref<Node> dressed = child->Find("DressesReduct");
    mannequins.Add(child->name,
                   {.refToEmptyDressMannequin = child->Find("MannequinStand"), .refToDressMannequin = dressed});
    // The skin comes from the first mannequin found, and has to be known before UpdateManaquins,
    // because SetOrder puts it on the bottoms.
    if (!originalSkin) originalSkin = dressed->FindDescendant("Head")->Get<Renderer>()->FirstMaterial();
  }
  UpdateManaquins();
}

void FashionWindowManager::UpdateManaquins() {
  const std::vector<ClothesOrderPtr> offer = ClothesOnOffer();
  const auto onOffer = [&](const ClothesOrder& order) {
    return std::ranges::any_of(offer, [&](const ClothesOrderPtr& held) { return held->SameKind(order); });
  };
  for (auto& [name, mannequin] : mannequins) {
    // Racks also empty without a word to the windows: in the sale for the time the game was closed, or when one is
    // sold with its clothes. A bare mannequin must wear nothing, or it would be passed over once racks are stocked.
    if (mannequin.order && !onOffer(*mannequin.order)) mannequin.Undress();
    // The pick is made for every mannequin, but SetOrder drops it for those that already wear
    // something.
    if (!offer.empty()) SetOrder(Random().Pick(offer), name);
  }
}

void FashionWindowManager::SetOrder(const ClothesOrderPtr& order, const std::string& nameOfManequin) {
  Mannequin& mannequin = mannequins.At(nameOfManequin);
  if (mannequin.order) return;

  mannequin.ShowDressed(true);
  mannequin.order = order;
  // GetDressParts reads the mannequin's order, so the order has to be set before this.
  mannequin.dicOfDressParts = GetDressParts(mannequin);
  // Activation comes before the clothes go on, because SetClothOrderToParts hides the hand beside
  // a sleeve that brings its own arm. The other way round, both hands would show again.
  for (const auto& [kind, part] : mannequin.dicOfDressParts) part->SetActive(true);
  SC::houseManager->SetClothOrderToParts(mannequin.dicOfDressParts, *order);
  // SetClothOrderToParts has just given the bottom the house manager's skin; this replaces it with
  // the window's own.
  if (const Ref<Node> bottom = mannequin.dicOfDressParts.Get(PartKind::bottom)) Skin::PutOnBottom(bottom, originalSkin);
  PlayFromRandomTime(*mannequin.refToDressMannequin->Get<Animator>());
}

DressPartNodes FashionWindowManager::GetDressParts(const Mannequin& mannequin) {
  // The sleeves' nodes are named the other way round from their kinds: the kind "SleeveLeft" is
  // the node "LeftSleeve".
  const OrderedMap<std::string, std::string> nodeNames{{PartKind::top, "DressTop"},
                                                       {PartKind::bottom, "DressBottom"},
                                                       {PartKind::belt, "DressBelt"},
                                                       {PartKind::leftSleeve, "LeftSleeve"},
                                                       {PartKind::rightSleeve, "RightSleeve"}};
  DressPartNodes parts;
  for (const DressPartDesignPtr& design : mannequin.order->desingOfParts) {
    if (const std::string* name = nodeNames.Find(design->typeOfDress)) {
      parts.Add(design->typeOfDress, mannequin.refToDressMannequin->Find(*name));
    }
  }
  // The hands belong to no design but are added for every order, since SetClothOrderToParts looks
  // them up whenever a sleeve is put on.
  for (const std::string& hand : {PartKind::rightHand, PartKind::leftHand})
    parts.Add(hand, mannequin.refToDressMannequin->Find(hand));
  return parts;
}

void FashionWindowManager::RemoveOrder(const ClothesOrderPtr& order) {
  for (const auto& [name, mannequin] : mannequins) RemoveOrder(name, order);
}

void FashionWindowManager::RemoveOrder(const std::string& nameOfManequine, const ClothesOrderPtr& order) {
  Mannequin& mannequin = mannequins.At(nameOfManequine);
  if (mannequin.order && mannequin.order->XML_ID == order->XML_ID) mannequin.Undress();
  // One routine is enough for the whole window, as it ends in UpdateManaquins, which goes through
  // all the mannequins.
  if (!refill.Running()) refill = StartRoutine(WaitToFinishSelling());
}

std::vector<ClothesOrderPtr> FashionWindowManager::Worn() const {
  std::vector<ClothesOrderPtr> worn;
  for (const auto& [name, mannequin] : mannequins) worn.push_back(mannequin.order);
  return worn;
}

Routine FashionWindowManager::WaitToFinishSelling() {
  while (!SC::storageManager->finishSelling) co_await NextFrame{};
  // The offer is read afresh after the wait, so racks that emptied or filled meanwhile are taken
  // into account.
  UpdateManaquins();
}

}  // namespace sorvane
