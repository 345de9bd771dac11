/*
 * Lets an author step through a model's materials and change the texture, tiling, colour and
 * specular value of one at a time. Show takes the list and must come first with at least one real
 * material, because the other methods work on the current slot. Stepping ends in ShowCurrent,
 * which copies the material into the controls, while the two Apply methods copy the controls into
 * the material.
 */
#include "authoring/editor/SlotEditor.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace sorvane {
namespace {

constexpr std::string_view mainTexture = "_MainTex";

// Adding the count first keeps a step back from going negative: with 4 entries, -1 gives 3 and 4
// gives 0. The count must be above zero.
int Around(int index, std::size_t count) { return (index + static_cast<int>(count)) % static_cast<int>(count); }

float ReadTiling(const InputField& field, float present) {
  // Text that is no number becomes 0 and so is refused in the same way as a zero.
  const float value = ParseFloat(field.Value()).value_or(0);
  field.node->Find("Invalid")->SetActive(value <= 0);
  return value > 0 ? value : present;
}

}  // namespace

void SlotEditor::Show(std::vector<MaterialPtr> materials, Bare bareSlots) {
  slots = std::move(materials);
  // Current() dereferences its slot, so null entries must go; the slot numbers shown count only
  // what remains.
  std::erase(slots, nullptr);
  bare = bareSlots;
  current = 0;
  controls->SetActive(!slots.empty());
  if (!slots.empty()) ShowCurrent();
}

void SlotEditor::StepSlot(int step) {
  current = Around(current + step, slots.size());
  ShowCurrent();
}

void SlotEditor::StepTexture(int step) {
  std::vector<std::string> paths = Resources::List("Textures");
  // The entry without a path stands for no texture. It is also added when there are no textures at
  // all, as Around cannot divide by a count of zero.
  if (bare == Bare::Allowed || paths.empty()) paths.emplace_back();
  const TexturePtr present = Current().GetTexture(mainTexture);
  const auto found = std::ranges::find(paths, present ? "Textures/" + present->name : "");
  const std::string& path = paths[Around(static_cast<int>(found - paths.begin()) + step, paths.size())];
  Current().SetTexture(mainTexture, path.empty() ? nullptr : Resources::LoadTexture(path));
  ShowCurrent();
}

void SlotEditor::ApplyFinish() {
  swatch->color = {red->Value(), green->Value(), blue->Value()};
  Current().SetColor("_Color", swatch->color);
  Current().SetFloat("_Specular", specular->Value());
}

void SlotEditor::ApplyTiling() {
  const Vec2 present = Current().GetTextureScale(mainTexture);
  Current().SetTextureScale(mainTexture, {ReadTiling(*tileX, present.x), ReadTiling(*tileY, present.y)});
}

void SlotEditor::ShowCurrent() {
  const Material& material = Current();
  const TexturePtr texture = material.GetTexture(mainTexture);
  const Vec2 tiling = material.GetTextureScale(mainTexture);
  slotName->text = fmt::format("Slot {} of {}", current + 1, slots.size());
  textureName->text = texture ? texture->name : "No texture";
  tileX->SetValue(FormatFloat(tiling.x));
  tileY->SetValue(FormatFloat(tiling.y));
  // Reads back the fields just filled, which clears the invalid marks left by the previous slot.
  ApplyTiling();

  swatch->color = material.GetColor("_Color");
  // Set silently: if a change ran ApplyFinish after red alone, the previous slot's green and blue
  // would be written into this material.
  red->SetValueSilently(swatch->color.r);
  green->SetValueSilently(swatch->color.g);
  blue->SetValueSilently(swatch->color.b);
  specular->SetValueSilently(material.GetFloat("_Specular"));
}

}  // namespace sorvane
