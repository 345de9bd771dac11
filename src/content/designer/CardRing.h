#pragma once

#include "designer/interface/carousel/ScrollMenager.h"
#include "engine/render/Material.h"

namespace sorvane::Kestrova {

/// "3DScroll": the cards, with a camera and a light of their own.
Ref<ScrollMenager> BuildCardRing();

/// The material table's "Selected", "Deselected" and "Background".
std::vector<MaterialPtr> CardMaterials();

}  // namespace sorvane::Kestrova
