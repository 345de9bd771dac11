#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace sorvane {

class UiMesh;

/// Something drawn in its node's rectangle.
class Graphic : public Component {
 public:
  Color color = Colors::white;

  /// Presses on its rectangle stop here, even when it is wholly clear.
  bool blocksPointer = true;

  /// When set, its "_Color" tints the graphic.
  MaterialPtr material;

  virtual Rect Area() const;

  /// Adds its quads, in the node's space.
  virtual void Build(UiMesh& mesh, const Rect& area) const = 0;
};

}  // namespace sorvane
