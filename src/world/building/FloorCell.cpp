/*
 * Paints and turns a single floor tile, which may share its material with others until it needs
 * one that differs.
 */
#include "world/building/FloorCell.h"

#include "engine/render/Renderer.h"

namespace sorvane {

void FloorCell::SetCellRotation(int angle) {
  prevRotation = prevRotation < 0 ? angle : currentRotation;
  currentRotation = angle;
  const float radians = Radians(static_cast<float>(angle));
  // The material may be shared with other tiles, so it is copied before its angle changes. When
  // the angle already matches, the sharing goes on.
  if (currentMaterial->GetFloat("_Angle") != radians) TakeOwnPaint()->SetFloat("_Angle", radians);
}

int FloorCell::GetCellRotation() const { return static_cast<int>(refToModel->LocalEuler().y); }

MaterialPtr FloorCell::TakeOwnPaint() {
  const MaterialPtr own = currentMaterial->Copy();
  own->SetFloat("_Tint", 0);
  ShowPaint(own);
  return own;
}

void FloorCell::ShowPaint(MaterialPtr paint) {
  currentMaterial = std::move(paint);
  for (const Ref<Node>& tile : {refToModel, refToModel->Child(0)}) {
    if (const auto renderer = tile ? tile->Get<Renderer>() : nullptr)
      renderer->materials.at(paintSlot) = currentMaterial;
  }
}

}  // namespace sorvane
