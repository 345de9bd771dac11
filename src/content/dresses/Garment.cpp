/*
 * Turns a garment's closures into meshes for the shop and for hangers, and keeps the one list of
 * all garments that lookups by name search.
 */
#include "content/dresses/Garment.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace sorvane {
namespace {

/// Without a body in it a dress falls narrow and flat.
Vec3 Hung(const Vec3& worn) {
  constexpr float scale = 0.7F;
  constexpr float neckHeight = 14.9F;
  constexpr float hookLength = 0.85F;
  // tanh leaves the middle almost as it is and squeezes what is far out: x stays within 3.6 * 0.7
  // = 2.52 and z within 0.6. A hem at height 0.5 ends at (0.5 - 14.9) * 0.7 - 0.85 = -10.93.
  return Vec3{3.6F * std::tanh(worn.x / 3.4F), worn.y - neckHeight, 0.85F * std::tanh(worn.z / 2)} * scale -
         worldUp * hookLength;
}

}  // namespace

MeshPtr Garment::ShopMesh() const {
  const bool skinFirst = SkinComesFirst();
  SkinnedShape worn = cloth(Detail::Shop).Slot(skinFirst ? 1 : 0);
  // Skirts and other parts without a skin closure leave it empty, and calling an empty
  // std::function would throw.
  if (skin) worn += skin().Slot(skinFirst ? 0 : 1);
  return worn.ToMesh(name);
}

MeshPtr Garment::HangerMesh() const {
  SkinnedShape hanging = cloth(Detail::Hanger);
  for (Vec3& position : hanging.mesh.positions) position = Hung(position);
  return hanging.ToRigidMesh(name);
}

const std::vector<Garment>& AllGarments() {
  // Sewn up on first use and constant afterwards, so references from GarmentNamed() stay valid.
  static const std::vector<Garment> all = [] {
    std::vector<Garment> garments;
    for (const auto& kind : {Bodices(), Skirts(), Belts(), Sleeves()}) {
      garments.insert(garments.end(), kind.begin(), kind.end());
    }
    return garments;
  }();
  return all;
}

const Garment& GarmentNamed(std::string_view name) {
  const auto found = std::ranges::find(AllGarments(), name, &Garment::name);
  if (found == AllGarments().end()) throw std::invalid_argument("No dress part is named " + std::string(name));
  return *found;
}

}  // namespace sorvane
