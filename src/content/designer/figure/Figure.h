#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Node.h"

namespace sorvane::Kestrova {

/// What the designer's camera looks at. That camera's holder belongs at the origin, which is at the figure's waist.
struct FittingRoom {
  /// "Model", with "RotationHolder" (the figure, "Dress" and "DecorationsCreated"), "Decorations", "ThumbDress" and
  /// "ThumbDecorations". The dress parts are on layer 8 with their renderers off. An accessory's template has its child
  /// "Model" on layer 9, with a renderer and a trigger. A thumbnail is a `CardModel`, whose mesh faces -z and fits a
  /// cube of 1 about its origin.
  Ref<Node> model;
  Ref<Node> rotationHolder;
  /// All of the woman but her dress.
  Ref<Node> body;
  /// Walls, floor and furnishings. The sun is not among them.
  Ref<Node> room;
};

/// Adds "Model", "LookAtHolder", "Room" and "Sun" to "3dScene".
FittingRoom BuildFittingRoom(const Ref<Node>& scene);

/// The material table's "StandardSpecularSetup", "StandardSpecularSetupCullOff", "RhinestoneShader",
/// "MaterialForSliderModels", "MaterialForSliderModelsCullOff", "WrongPosition" and "WrongPosChangeColor".
std::vector<MaterialPtr> FigureMaterials();

}  // namespace sorvane::Kestrova
