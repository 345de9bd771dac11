#pragma once

#include <deque>
#include <string>

#include "designer/model/materials/Pattern.h"
#include "engine/base/Curve.h"
#include "engine/scene/Component.h"

namespace sorvane::Kestrova {

/// Turns material records into real materials, one record each fixed step, and blinks what the player has picked. It
/// also fills the material table, from the renderer of "MaterialsHolder".
class MaterialMenager final : public Component {
 public:
  std::deque<PatternPtr> listForGenerateTextures;

  /// Maps eight times the step's length to the share of the way that a blink moves.
  Curve animCurve;
  bool animateMaterial = false;

  void OnCreate() override;
  void OnFixedStep() override;

  /// Works off the whole queue before it returns.
  void FinishAll();

  void ClickedOfMaterial(const MaterialPtr& material, bool isRhinestone, const std::string& typeOfDressPart);

  /// Takes a running blink's glow off a copy of its material.
  static void Calm(Material& material, bool isRhinestone);

 private:
  void Generate(bool wait);
  void Blink();

  MaterialPtr matForAnim;
  bool blinksRhinestone = false;
  Color endEmissionColor;
};

}  // namespace sorvane::Kestrova
