/*
 * Lays out one tick for each step of a tile slider by cloning a template, and forwards the
 * slider's value as a whole number.
 */
#include "designer/interface/SliderMenager.h"

#include "designer/interface/carousel/ScrollItem.h"
#include "engine/scene/Node.h"
#include "engine/ui/Slider.h"

namespace sorvane::Kestrova {

void SliderMenager::OnStart() {
  const Ref<Slider> slider = node->Get<Slider>();
  const Ref<Node> handlers = node->Find("Handlers");
  const int axis = slider->vertical ? 1 : 0;
  const auto steps = static_cast<int>(slider->maxValue);
  for (int step = 0; step < steps; ++step) {
    const Ref<Node> tick = handlers->Child(0)->Clone(handlers);
    tick->name = "Holder_" + std::to_string(step);
    // Each clone is switched on by itself, so the template may stay inactive.
    tick->SetActive(true);
    Vec2 anchor = Anchor::center;
    // Spreads the ticks from end to end: five steps get 0, 0.25, 0.5, 0.75 and 1.
    anchor[axis] = InverseLerp(0, static_cast<float>(steps - 1), static_cast<float>(step));
    tick->Get<UiRect>()->Place(anchor, {}, Vec2{slider->handle->Size()[axis] * sizeOfHolder}).pivot = Anchor::center;
  }
}

void SliderMenager::ChangedSliderValue(float value) const { ScrollItem::ChangedTile(static_cast<int>(value)); }

}  // namespace sorvane::Kestrova
