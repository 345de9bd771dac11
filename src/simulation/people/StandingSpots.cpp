/*
 * Decides which of an element's standing spots a person may be sent to, and hides a spot while
 * somebody uses it. IsFree joins the cached clearance from Usable with the spot's active flag and
 * the customers' claims, and the searches pick among the spots it accepts. An Occupancy passes its
 * spot from hidden to left on Release, after which Follow must keep running until the body is far
 * enough away.
 */
#include "simulation/people/StandingSpots.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "core/SC.h"
#include "engine/navigation/Navigation.h"
#include "simulation/customers/CustomersManager.h"
#include "world/elements/ElementObject.h"

namespace sorvane::StandingSpots {

bool IsClear(const ElementObject& element, const Ref<Node>& spot) {
  return Navigation::StandsClear(spot->Position(), bodyRadius, element.refToModel.Get());
}

namespace {

/// What is clear changes only with the furniture, and customers ask every frame.
struct Known {
  int version = 0;
  std::unordered_map<const ElementObject*, std::vector<bool>> usable;
};

}  // namespace

const std::vector<bool>& Usable(const ElementObject& element) {
  static Known known;
  // A new navigation version drops the results for all elements, which also ends the life of every
  // reference returned before.
  if (const int version = Navigation::Version(); version != known.version) known = {version, {}};
  const auto found = known.usable.find(&element);
  // A changed number of spots forces a new check as well, since callers index the result by spot.
  if (found != known.usable.end() && found->second.size() == element.positionForHuman.size()) return found->second;

  std::vector<bool> clear;
  for (const Ref<Node>& spot : element.positionForHuman) clear.push_back(IsClear(element, spot));
  if (std::ranges::none_of(clear, [](bool one) { return one; })) clear.assign(clear.size(), true);
  return known.usable[&element] = clear;
}

/// Spots are hidden and shown by the placement of their element and by occupancies alone.
bool IsTaken(const Ref<Node>& spot, const Occupancy* asking) {
  return !spot->ActiveSelf() && !(asking && asking->Holds(spot));
}

bool IsFree(const ElementObject& element, std::size_t index) {
  const Ref<Node>& spot = element.positionForHuman.at(index);
  return element.freePositionForHuman.at(index) && Usable(element).at(index) && !IsTaken(spot) &&
         !(SC::customersManger && SC::customersManger->IsCustomerHasRefToHumanPos(spot));
}

Ref<Node> Nearest(const ElementObject& element, const Vec3& from, float within) {
  Ref<Node> nearest;
  for (std::size_t index = 0; index < element.positionForHuman.size(); ++index) {
    const Ref<Node>& spot = element.positionForHuman[index];
    const float away = distance(spot->Position(), from);
    if (away >= within || !IsFree(element, index)) continue;
    nearest = spot;
    // Lowering the limit makes a later spot beat the best so far; on a tie the earlier one stays.
    within = away;
  }
  return nearest;
}

Ref<Node> LastFree(const ElementObject& element) {
  for (std::size_t index = element.positionForHuman.size(); index-- > 0;) {
    if (IsFree(element, index)) return element.positionForHuman[index];
  }
  return nullptr;
}

Ref<Node> OnNearSide(const ElementObject& element, const Vec3& from) {
  return Nearest(element, from, distance(element.refToModel->Position(), from));
}

void Occupancy::Take(const Ref<Node>& spot) {
  // Releasing first moves the current spot to left, so taking the same spot again just moves it
  // back without showing it in between.
  Release();
  if (spot && spot == left) {
    hidden = std::exchange(left, nullptr);
    return;
  }
  if (!spot || IsTaken(spot)) return;
  spot->SetActive(false);
  hidden = spot;
}

void Occupancy::Release() {
  if (!hidden) return;
  // Just one left spot is remembered, so an older one is shown at once, even if Follow has not
  // cleared it.
  if (left) left->SetActive(true);
  left = std::exchange(hidden, nullptr);
}

void Occupancy::Follow(const Vec3& body) {
  // The spot stays hidden until she is two body radii away, 2 * 1.3 = 2.6.
  if (!left || length(Flattened(left->Position() - body)) < 2 * bodyRadius) return;
  left->SetActive(true);
  left = nullptr;
}

}  // namespace sorvane::StandingSpots
