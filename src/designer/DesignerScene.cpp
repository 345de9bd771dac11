/*
 * Finds the carousel's manager by its fixed scene path, and reads numbers out of names.
 */
#include "designer/DesignerScene.h"

#include "designer/interface/carousel/ScrollMenager.h"
#include "engine/base/Strings.h"

namespace sorvane::Kestrova {

Ref<ScrollMenager> Carousel() { return Scene::Find("3DScroll/ScrollHolder")->Get<ScrollMenager>(); }

int NumberInName(std::string_view name) {
  const std::vector<std::string> pieces = Split(name, '_');
  // "Part_12_b" gives 12; "Part" has no second piece and "Part_x" no number there, so both give 0.
  return pieces.size() > 1 ? ParseInt(pieces[1]).value_or(0) : 0;
}

}  // namespace sorvane::Kestrova
