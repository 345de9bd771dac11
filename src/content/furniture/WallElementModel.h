#pragma once

#include "content/furniture/ElementModel.h"
#include "content/shapes/Outlines.h"

namespace sorvane {

/// A template that takes the place of wall cells. Its shapes are made about the middle of the wall's opening at floor
/// level, with the street toward -z.
class WallElementModel : public ElementModel {
 public:
  enum class Reach {
    Floor,  ///< Nothing can stand in front of it.
    Sill,   ///< Low furniture can.
  };

  /// "Model" / "wall" and "Model" / "base", which show in turn as the wall is raised and cut down.
  Ref<Node> standing;
  Ref<Node> cutDown;

  WallElementModel(const Ref<Node>& category, std::string name, int width, const Outline& opening, Reach reach);

  /// From the space of its shapes into the model's.
  Shape Placed(Shape shape) const;
  Vec3 Placed(const Vec3& point) const;

  /// The frame. It goes with the wall when that is cut down, unless it `staysStanding`.
  void AddFrame(const Shape& shape, bool staysStanding);

  /// Nobody passes between these values of x.
  void Block(float left, float right) const;
  /// Marks the way through between them as a doorway, which parts the ground inside from that outside.
  void Threshold(float left, float right) const;

 private:
  Mat4 placement;
};

}  // namespace sorvane
