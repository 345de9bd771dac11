#include "simulation/people/StandingSpots.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/navigation/Navigation.h"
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

std::vector<bool> Usable(const ElementObject& element) {
  static Known known;
  if (const int version = Navigation::Version(); version != known.version) known = {version, {}};
  const auto found = known.usable.find(&element);
  if (found != known.usable.end() && found->second.size() == element.positionForHuman.size()) return found->second;

  std::vector<bool> clear;
  for (const Ref<Node>& spot : element.positionForHuman) clear.push_back(IsClear(element, spot));
  if (std::ranges::none_of(clear, [](bool one) { return one; })) clear.assign(clear.size(), true);
  return known.usable[&element] = clear;
}

Ref<Node> Nearest(const ElementObject& element, const Vec3& from, float within,
                  const std::function<bool(const Ref<Node>&)>& taken) {
  const std::vector<bool> usable = Usable(element);
  Ref<Node> nearest;
  for (std::size_t index = 0; index < element.positionForHuman.size(); ++index) {
    const Ref<Node>& spot = element.positionForHuman[index];
    const float away = distance(spot->Position(), from);
    if (!spot->ActiveSelf() || !element.freePositionForHuman[index] || !usable[index] || away >= within) continue;
    if (taken && taken(spot)) continue;
    nearest = spot;
    within = away;
  }
  return nearest;
}

Ref<Node> OnNearSide(const ElementObject& element, const Vec3& from) {
  return Nearest(element, from, distance(element.refToModel->Position(), from));
}

void Occupancy::Take(const Ref<Node>& spot) {
  Release();
  if (spot && spot == left) {
    hidden = std::exchange(left, nullptr);
    return;
  }
  if (!spot || !spot->ActiveSelf()) return;
  spot->SetActive(false);
  hidden = spot;
}

void Occupancy::Release() {
  if (!hidden) return;
  if (left) left->SetActive(true);
  left = std::exchange(hidden, nullptr);
}

void Occupancy::Follow(const Vec3& body) {
  if (!left || length(Flattened(left->Position() - body)) < 2 * bodyRadius) return;
  left->SetActive(true);
  left = nullptr;
}

}  // namespace sorvane::StandingSpots
