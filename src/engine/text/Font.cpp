/*
 * Falls back to a generic sans-serif pattern without the shipped font, and looks up the letter a
 * to see whether any face is installed.
 */
#include "engine/text/Font.h"

#include <mutex>

#include "engine/platform/Resources.h"
#include "engine/text/Typefaces.h"

namespace sorvane {

FontPtr Font::Default() {
  const FontPtr shipped = Resources::LoadFont("Fonts/Default");
  return shipped ? shipped : std::make_shared<Font>("sans-serif");
}

bool Font::AnyInstalled() {
  const std::scoped_lock lock(Typefaces::Mutex());
  return Typefaces::For(Default()->Pattern(), U'a') != nullptr;
}

}  // namespace sorvane
