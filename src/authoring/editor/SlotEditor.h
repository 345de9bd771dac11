#pragma once

#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Node.h"

namespace sorvane {

class Image;
class InputField;
class Slider;
class Text;

/// The controls with which an author changes the preview's materials, one slot at a time. Changes show at once, and
/// reach the catalogue when it is saved.
class SlotEditor final : public Component {
 public:
  /// Whether a slot may be left without a texture.
  enum class Bare { Allowed, Refused };

  Ref<Node> controls;  ///< Hidden while there is no slot.
  Ref<Text> slotName;
  Ref<Text> textureName;
  Ref<Image> swatch;
  Ref<InputField> tileX;
  Ref<InputField> tileY;
  Ref<Slider> red;
  Ref<Slider> green;
  Ref<Slider> blue;
  Ref<Slider> specular;

  void Show(std::vector<MaterialPtr> materials, Bare bareSlots);

  /// Both go round: to the next (+1) or the previous (-1).
  void StepSlot(int step);
  void StepTexture(int step);

  /// Take the values of the controls. A tiling that is no number above zero is marked and ignored.
  void ApplyFinish();
  void ApplyTiling();

 private:
  Material& Current() const { return *slots[current]; }
  void ShowCurrent();

  std::vector<MaterialPtr> slots;
  int current = 0;
  Bare bare = Bare::Allowed;
};

}  // namespace sorvane
