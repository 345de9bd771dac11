/*
 * Joins three garments' cloth into one slip, and shows it in a late frame just when none of the
 * listed tops has its renderer on.
 */
#include "content/designer/figure/Slip.h"

#include <algorithm>

#include "content/dresses/Garment.h"
#include "engine/scene/Node.h"

namespace sorvane::Kestrova {

SkinnedShape Slip::Shape() {
  SkinnedShape slip;
  for (const char* part : {"DressTop06", "DressBottom01", "DressBelt04"})
    slip += GarmentNamed(part).cloth(Detail::Designer);
  return slip;
}

void Slip::OnLateFrame() {
  // With no tops listed, none_of is true and the slip shows.
  node->Get<Renderer>()->SetEnabled(
      std::ranges::none_of(tops, [](const Ref<Renderer>& top) { return top->Enabled(); }));
}

}  // namespace sorvane::Kestrova
