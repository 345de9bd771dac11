// The glow, the blink, the tint and the grid's highlight.

#include "world/MaterialManager.h"

#include <array>

#include "core/GlobalVariables.h"
#include "core/Lists.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Graphic.h"
#include "world/elements/ElementObject.h"

namespace sorvane {
namespace {

constexpr std::array layersWithoutEffects = {Layers::dontRender, Layers::wall, Layers::boxes, Layers::standard};
constexpr float gridTolerance = 0.01F;

bool BelongsToWall(const Material& material) {
  return Contains(material.name, "InnerWall") || Contains(material.name, "OuterWall") ||
         Contains(material.name, "Crossection");
}

/// A diamond gives no light of its own, so its colour blinks instead.
bool IsDiamond(const Material& material) {
  return material.GetShader() && material.GetShader()->name.ends_with("DiamondShader");
}

const char* BlinkProperty(const Material& material) { return IsDiamond(material) ? "_Color" : "_EmissionColor"; }

void Emit(Material& material, const Color& color) {
  material.SetKeyword("_EMISSION", true);
  material.SetTexture("_Illum", Texture::Black());
  material.SetColor("_EmissionColor", color);
}

/// True once the line is there.
bool GlideLine(Material& grid, const char* line, float target, float fraction) {
  const float present = grid.GetTextureOffset(line).x;
  const float next = std::abs(present - target) > gridTolerance ? Lerp(present, target, fraction) : target;
  grid.SetTextureOffset(line, {next, 0});
  return std::abs(next - target) <= gridTolerance;
}

}  // namespace

void MaterialManager::OnFrame() {
  UpdateGridSelection();
  for (Blink& blink : listOfMaterialsForAnim) AnimateBlink(blink);
  // Finished blinks are only flagged during the loop and erased here, because erasing inside it
  // would disturb the iteration.
  std::erase_if(listOfMaterialsForAnim, [](const Blink& blink) { return blink.over; });
}

// Puts a private copy into each slot it may affect, so that an effect doesn't spread to other
// objects sharing the material. A slot that already holds a copy keeps it, so repeated calls
// return the same materials. Each one returned has an entry in `standIns`, which callers rely on
// when they use `FindStandIn` unchecked.
std::vector<MaterialPtr> MaterialManager::GetListOfMaterialsFromObject(const Ref<Node>& refToObject) {
  // Entries whose renderer is gone can no longer be put back through a slot, so they are dropped
  // here.
  std::erase_if(standIns, [](const StandIn& standIn) { return !standIn.renderer; });
  std::vector<MaterialPtr> copies;
  for (const Ref<MeshRenderer>& renderer : refToObject->GetAllInSubtree<MeshRenderer>()) {
    if (Holds(layersWithoutEffects, renderer->node->Layer())) continue;
    for (MaterialPtr& slot : renderer->materials) {
      if (!slot || BelongsToWall(*slot)) continue;
      if (!FindStandIn(slot)) {
        standIns.push_back({renderer, slot, slot->Copy()});
        slot = standIns.back().copy;
      }
      copies.push_back(slot);
    }
  }
  return copies;
}

// The pointer goes stale as soon as `standIns` grows or shrinks, so use it at once and don't keep
// it.
MaterialManager::StandIn* MaterialManager::FindStandIn(const MaterialPtr& copy) {
  const auto found = std::ranges::find(standIns, copy, &StandIn::copy);
  return found == standIns.end() ? nullptr : &*found;
}

void MaterialManager::PutBack(const MaterialPtr& copy) {
  const auto found = std::ranges::find(standIns, copy, &StandIn::copy);
  if (found == standIns.end()) return;
  if (found->renderer) std::ranges::replace(found->renderer->materials, copy, found->original);
  standIns.erase(found);
}

void MaterialManager::GlowElementToRed(bool glowElement, const ElementObject& refToElementObject) {
  const Ref<Node>& model = refToElementObject.refToModel;
  // Returns when the model already glows and should, or doesn't and shouldn't. Only one model is
  // remembered at a time.
  if (glowElement == (glowingModel == model)) return;
  glowingModel = glowElement ? model : nullptr;
  GlowObjectToRed(glowElement, model);
  if (!refToElementObject.refToFloorSprite) return;
  for (const Ref<Node>& mark : refToElementObject.refToFloorSprite->Children()) GlowSpriteToRed(glowElement, mark);
}

// Switching off takes the same path: slots without a copy get one for a moment, and `PutBack`
// restores them in the same pass.
void MaterialManager::GlowObjectToRed(bool glowElement, const Ref<Node>& refToObject) {
  for (const MaterialPtr& material : GetListOfMaterialsFromObject(refToObject)) {
    // A blink left running would overwrite the red and, at its end, put the original back in the
    // middle of the glow.
    std::erase_if(listOfMaterialsForAnim, [&](const Blink& blink) { return blink.material == material; });
    if (glowElement) {
      FindStandIn(material)->glowing = true;
      Emit(*material, Colors::red);
    } else {
      PutBack(material);
    }
  }
}

void MaterialManager::GlowSpriteToRed(bool glowElement, const Ref<Node>& refToObject) {
  // Without the glow a mark turns green, not back to an earlier colour.
  const Color color = glowElement ? Colors::red : Colors::green;
  if (const auto image = refToObject->Get<Graphic>()) {
    image->color = color;
  } else if (const auto renderer = refToObject->Get<Renderer>()) {
    renderer->OwnMaterial()->SetColor("_Color", color);
  }
}

void MaterialManager::ClickedOnElement(const Ref<Node>& refToElement) {
  for (const MaterialPtr& material : GetListOfMaterialsFromObject(refToElement)) {
    const StandIn& standIn = *FindStandIn(material);
    // The red of a bad place outranks a tap's blink.
    if (standIn.glowing) continue;
    std::erase_if(listOfMaterialsForAnim, [&](const Blink& blink) { return blink.material == material; });
    if (IsDiamond(*material)) {
      // The start colour comes from the original, since a second tap may find the copy halfway
      // through a blink.
      listOfMaterialsForAnim.push_back({material, standIn.original->GetColor("_Color"), Colors::red});
    } else if (material->HasProperty("_EmissionColor")) {
      Emit(*material, Colors::black);
      listOfMaterialsForAnim.push_back({material, Colors::black, Colors::red});
    } else {
      // Has nothing that could blink, so the copy is given up at once.
      PutBack(material);
    }
  }
}

// Runs to `end`, then makes the start the new end and runs back; arriving there ends the blink and
// restores the original. At speed 10, a frame of 0.025 s evaluates the curve at 0.25, which gives
// 0.85: red goes from 0 to 0.85, then to 0.9775, and so on.
void MaterialManager::AnimateBlink(Blink& blink) {
  Material& material = *blink.material;
  const char* property = BlinkProperty(material);
  const Color color = Lerp(material.GetColor(property), blink.end, animCurve.Evaluate(Time::frame * speeedOfBlink));
  material.SetColor(property, color);
  if (SameColor(color, blink.end)) blink.end = blink.start;
  blink.over = SameColor(color, blink.start);
  if (blink.over) PutBack(blink.material);
}

void MaterialManager::TintMaterials(LayerMask layerNotTint, bool /*tint*/) {
  // Without this, materials from an earlier tint would stay tinted beside the new ones and blur
  // what is set off.
  TintBackMaterials();
  TintMaterialsRec(*Scene::Find("3DScene/House"), layerNotTint);
}

void MaterialManager::TintMaterialsRec(const Node& root, LayerMask layerNotTint) {
  const bool paintingWalls = layerNotTint == GlobalVariables::layerWall;
  for (const auto& child : root.OwnedChildren()) {
    if (!child->ActiveSelf()) continue;
    const auto renderer = child->Get<MeshRenderer>();
    // Compares whole masks, so `layerNotTint` must hold exactly one layer. A match spares only
    // this node's renderer; its children are still visited.
    if (renderer && renderer->Enabled() && MaskOf(child->Layer()) != layerNotTint) {
      for (const MaterialPtr& material : renderer->materials) {
        // While walls are painted, inner wall material stays untinted on other layers too.
        if (!material || (paintingWalls && material->name == "InnerWall")) continue;
        material->SetFloat("_Tint", 1);
        tintedMaterilas.push_back(material);
      }
    }
    if (child->name != "ObjectsPool") TintMaterialsRec(*child, layerNotTint);
  }
}

void MaterialManager::TintBackMaterials() {
  // The list is emptied as it is taken, so a second call finds nothing to do.
  for (const MaterialPtr& material : std::exchange(tintedMaterilas, {})) material->SetFloat("_Tint", 0);
}

// Starts a glide. The overload without a material only moves the target, which shows only while a
// glide is running.
void MaterialManager::SetGridPositionToFocus(MaterialPtr material, int xPosition, int yPosition) {
  gridMaterial = std::move(material);
  SetGridPositionToFocus(xPosition, yPosition);
}

void MaterialManager::SetGridPositionToFocus(int xPosition, int yPosition) {
  // The horizontal line marks the row, so it takes y; the vertical one takes x.
  horisontalLineOffset = static_cast<float>(yPosition);
  verticalLineOffset = static_cast<float>(xPosition);
}

void MaterialManager::UpdateGridSelection() {
  if (!gridMaterial) return;
  const float fraction = Time::frame * speedOfGridFocus;
  // Both lines are moved before the results are combined; calling them inside the condition would
  // hold the column back until the row had arrived.
  const bool rowArrived = GlideLine(*gridMaterial, "_HorisontalLine", horisontalLineOffset, fraction);
  const bool columnArrived = GlideLine(*gridMaterial, "_VerticalLine", verticalLineOffset, fraction);
  if (rowArrived && columnArrived) gridMaterial = nullptr;
}

}  // namespace sorvane
