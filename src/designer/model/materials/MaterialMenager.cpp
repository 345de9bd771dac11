/*
 * Works through a queue of material records and runs the blink of the picked material, both from
 * the fixed step. The front record first gets its relief, then its colours, either copied from a
 * finished twin or printed by the one shared generator. Flags in the record remember how far it
 * has come, so a print may span several steps, and the record leaves the queue once finished.
 * FinishAll takes the same path but does not wait for later steps.
 */
#include "designer/model/materials/MaterialMenager.h"

#include "core/Lists.h"
#include "designer/DesignerScene.h"
#include "designer/interface/MenuMenager.h"
#include "designer/model/DesignerGlobals.h"
#include "designer/model/Keys.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"

namespace sorvane::Kestrova {
namespace {

constexpr float blinkSpeed = 8;

const char* BlinkedProperty(bool isRhinestone) { return isRhinestone ? "_Color" : "_EmissionColor"; }

/// Takes the print of an accessory that looks the same and has it already.
bool ReusePrint(Pattern& record) {
  const AccessoryPtr twin = FirstWhere(GlobalVariables::dress->lisOfAccessories, [&](const AccessoryPtr& accessory) {
    return accessory->refToDressMat->IsSame(record);
  });
  // A twin still waiting for its own print has nothing to copy yet, and a rhinestone is no source
  // for a print.
  if (!twin || twin->isRhinestone || !twin->refToDressMat->Finished()) return false;
  record.material->SetColor("_Color", twin->refToMaterial->GetColor("_Color"));
  record.material->SetTexture("_MainTex", twin->refToMaterial->GetTexture("_MainTex"));
  return true;
}

/// False while the generator is at work.
bool Print(Pattern& record, bool wait) {
  // One colour needs no generator: the texture is cleared and the colour itself becomes the tint.
  if (record.numOfColors <= 1) {
    record.material->SetTexture("_MainTex", nullptr);
    record.material->SetColor("_Color", record.color1->color);
    return true;
  }

  ProceduralMaterial& generator = *GlobalVariables::proceduralMaterials.At("PatternRGB");
  // The flag hands each record to the generator once. Without wait, a busy generator is left
  // alone, since new settings would disturb the print under way for another record.
  if (!record.setPropToDiffuse && (wait || !generator.IsProcessing())) {
    Log::Info("CreateDiffuse");
    record.SetDiffusePropertiesToProcedualMat(generator);
    record.setPropToDiffuse = true;
  }
  if (!wait && generator.IsProcessing()) return false;
  // The print already holds the colours, so the tint goes to white.
  record.material->SetColor("_Color", Colors::white);
  record.material->SetTexture("_MainTex", generator.GeneratedTexture());
  return true;
}

// Nothing here depends on the colours, so it is done once, before the print is ready.
void SetRelief(const Pattern& record) {
  Material& material = *record.material;
  material.SetKeyword("_NORMALMAP", true);
  material.SetTexture("_DetailNormal", record.detailMap.detailNormalMap);
  material.SetTextureScale("_DetailNormal", Vec2{record.detailMap.detailNormalMapTile});
  material.SetTexture("_BumpMap", record.normalMap);
  material.SetTexture("_OcclusionMap", record.ambientOcclusionMap);
  material.SetFloat("_OcclusionStrength", record.aoIntensity);
  material.SetFloat("_Glossiness", record.detailMap.smoothness);
  material.SetColor("_SpecColor", record.detailMap.specularColor);
}

}  // namespace

void MaterialMenager::OnCreate() {
  GlobalVariables::materials.Clear();
  for (const MaterialPtr& material : Scene::Find("MaterialsHolder")->Get<Renderer>()->materials) {
    // Empty places are skipped. ClickedOfMaterial later finds its two shaders in this table by
    // name, so the holder must carry both.
    if (material) GlobalVariables::materials.Add(material->name, material);
  }
  GlobalVariables::proceduralMaterials = {{"PatternRGB", std::make_shared<ProceduralMaterial>()}};
}

void MaterialMenager::OnFixedStep() {
  // Tested before Generate, so the step that finishes the last record still counts as busy.
  Manager<MenuMenager>()->HideLoading(listForGenerateTextures.empty());
  if (!listForGenerateTextures.empty()) Generate(false);
  if (matForAnim) Blink();
}

void MaterialMenager::FinishAll() {
  while (!listForGenerateTextures.empty()) Generate(true);
}

void MaterialMenager::Generate(bool wait) {
  Pattern& record = *listForGenerateTextures.front();
  if (!record.removeNormal) {
    SetRelief(record);
    record.removeNormal = true;
    // A twin is looked for only once, on the record's first turn; after that the record waits for
    // its own print.
    record.removeDiffuse = ReusePrint(record);
    Log::Info(record.removeDiffuse ? "COPY True" : "COPY False");
  }
  if (!record.removeDiffuse) record.removeDiffuse = Print(record, wait);
  // Popping may free the record, so it must not be used after this.
  if (record.Finished()) listForGenerateTextures.pop_front();
}

void MaterialMenager::ClickedOfMaterial(const MaterialPtr& material, bool isRhinestone,
                                        const std::string& typeOfDressPart) {
  // Without this, the material picked before would keep whatever glow its blink had reached.
  if (matForAnim) Calm(*matForAnim, blinksRhinestone);
  matForAnim = material;
  blinksRhinestone = isRhinestone;
  endEmissionColor = Colors::red;
  Calm(*material, isRhinestone);
  if (isRhinestone) return;

  // Sleeves, and names that are no part, take the CullOff shader; the other parts take the plain
  // one.
  const bool onBody = Keys::IsPart(typeOfDressPart) && !Keys::IsSleeve(typeOfDressPart);
  material->SetShader(
      GlobalVariables::materials.At(onBody ? "StandardSpecularSetup" : "StandardSpecularSetupCullOff")->GetShader());
  material->SetTexture("_Illum", Texture::Black());
}

void MaterialMenager::Calm(Material& material, bool isRhinestone) {
  material.SetColor(BlinkedProperty(isRhinestone), Colors::black);
}

void MaterialMenager::Blink() {
  const char* property = BlinkedProperty(blinksRhinestone);
  // Starts from the present colour, so each step covers a share of what is left: with a share of
  // 0.5, red goes 0, 0.5, 0.75.
  const Color glow =
      Lerp(matForAnim->GetColor(property), endEmissionColor, animCurve.Evaluate(blinkSpeed * Time::fixedStep));
  matForAnim->SetKeyword("_EMISSION", true);
  matForAnim->SetColor(property, glow);
  animateMaterial = true;
  if (!SameColor(glow, endEmissionColor)) return;

  // On reaching red the exchange returns red and turns the goal to black; on reaching black it
  // returns black and the blink ends.
  if (std::exchange(endEmissionColor, Colors::black) == Colors::black) {
    Calm(*std::exchange(matForAnim, nullptr), blinksRhinestone);
    animateMaterial = false;
  }
}

}  // namespace sorvane::Kestrova
