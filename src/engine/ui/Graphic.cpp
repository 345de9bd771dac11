/*
 * Takes a graphic's area from its node's rectangle, or a default one without it.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Node.h"
#include "engine/ui/UiRect.h"

namespace sorvane {

Rect Graphic::Area() const {
  const Ref<UiRect> rect = node->Get<UiRect>();
  return rect ? rect->Area() : Rect{};
}

}  // namespace sorvane
