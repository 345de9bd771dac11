#include "simulation/economy/CountingText.h"

#include "engine/base/Strings.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"

namespace sorvane {
namespace {

constexpr float flightSeconds = 0.5F;

}  // namespace

Routine CountText(Ref<Text> text, int target, float duration, std::function<std::string()> ending) {
  co_await Seconds{flightSeconds};
  const double start = ParseInt(Split(text->text, '/').front()).value_or(target);
  const std::string tail = ending ? ending() : "";

  for (float elapsed = Time::frame; elapsed < duration; elapsed += Time::frame) {
    text->text = std::to_string(RoundToInt(Lerp<double>(start, target, elapsed / duration))) + tail;
    co_await EndOfFrame{};
  }
  text->text = std::to_string(target) + tail;
}

}  // namespace sorvane
