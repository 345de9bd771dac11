#include "engine/text/Font.h"

#include "engine/platform/Resources.h"

namespace sorvane {

FontPtr Font::Default() {
  const FontPtr shipped = Resources::LoadFont("Fonts/Default");
  return shipped ? shipped : std::make_shared<Font>("sans-serif");
}

}  // namespace sorvane
