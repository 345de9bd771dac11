/*
 * Keeps a pool of advertisement buttons and takes one out when it is clicked. Cards hand their
 * buttons over through SetNativeAdBtn, which moves them under this node; ClickedOdAD destroys the
 * clicked one and refills the carousel's cards. OnFrame starts the timer once, when a scene has
 * loaded and a placement is set.
 */
#include "designer/interface/carousel/FacebookNativeManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "designer/DesignerScene.h"
#include "designer/interface/carousel/ScrollItem.h"
#include "designer/interface/carousel/ScrollMenager.h"
#include "engine/base/Log.h"

namespace sorvane::Kestrova {
namespace {

constexpr float refreshSeconds = 60;

auto Named(const std::string& name) {
  return [name](const Ref<Node>& button) { return button && button->name == name; };
}

}  // namespace

void FacebookNativeManager::OnFrame() {
  // The exchange comes last, so frames without a placement leave the flag unset and the check goes
  // on.
  if (!inMainManu || placement_Id.empty() || std::exchange(initialized, true)) return;
  Log::Info("Placement " + placement_Id);
  Initialize(placement_Id);
}

void FacebookNativeManager::Initialize(std::string id) {
  SetPlacementID(std::move(id));
  CallEvery(refreshSeconds, refreshSeconds, UpdateCanasAds);
  UpdateCanasAds();
}

void FacebookNativeManager::UpdateCanasAds() { Log::Info("UpdateCanasAds"); }

void FacebookNativeManager::SetNativeAdBtn(const Ref<Node>& newBtn) {
  newBtn->SetParent(node);
  newBtn->SetLocalPosition({});
  // A button whose name is already pooled still moves under this node, but gets no second entry.
  if (std::ranges::none_of(poolOfBtns, Named(newBtn->name))) poolOfBtns.push_back(newBtn);
}

void FacebookNativeManager::DeleteNativeAD(const std::string& refToBtn) {
  const auto found = std::ranges::find_if(poolOfBtns, Named(refToBtn));
  Log::Info("NAME OF ADD DDDDDDDDDDDDDDDDD " + refToBtn);
  Log::Info(fmt::format("indexToDelete  {}", found == poolOfBtns.end() ? -1 : found - poolOfBtns.begin()));
  // Null entries go along with the named one.
  std::erase_if(poolOfBtns, [&](const Ref<Node>& button) { return !button || button->name == refToBtn; });
}

void FacebookNativeManager::ClickedOdAD(const Ref<Node>& rootOfAd) {
  const Ref<Node> tapped = rootOfAd;  // The argument may be an entry of the pool.
  Log::Info(fmt::format("Count BEFORE DELETE {}", poolOfBtns.size()));
  DeleteNativeAD(tapped->name);
  tapped->DestroyNow();
  Log::Info(fmt::format("Count AFTER DELETE {}", poolOfBtns.size()));
  poolOfBtns.clear();
  // Setting a card's number to the one it has refills it.
  for (const Ref<ScrollItem>& card : Carousel()->node->GetAllInSubtree<ScrollItem>())
    card->SetMyCurrentCardNum(card->MyCurrentCardNum());
}

}  // namespace sorvane::Kestrova
