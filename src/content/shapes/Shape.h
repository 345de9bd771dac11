#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/render/Mesh.h"

namespace sorvane {

/// A point of a shape, as the functions that reshape and paint it see it.
struct Vertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  Color color = Colors::white;
};

/// A mesh in the making. Every operation changes the shape and answers it, so that a model reads as a list of parts:
///
///     Shape stool = Shapes::Cylinder(2, 1).Paint(Palette::rose).Move({0, 4, 0});
///     stool += Shapes::Rod({1, 0, 0}, {1, 4, 0}, 0.2F).Paint(Palette::gold).Around(3);
class Shape {
 public:
  /// Positions, normals, texture coordinates and colours are always filled.
  Mesh mesh;

  // Placing.

  Shape& Transform(const Mat4& matrix);
  Shape& Move(const Vec3& offset) { return Transform(Compose(offset)); }
  Shape& Turn(const Vec3& eulerDegrees) { return Transform(Compose({}, FromEuler(eulerDegrees))); }
  Shape& Turn(const Quat& rotation) { return Transform(Compose({}, rotation)); }
  /// A negative factor reflects the shape, which keeps facing outward.
  Shape& Scale(const Vec3& factors) { return Transform(Compose({}, noRotation, factors)); }
  Shape& Scale(float factor) { return Scale(Vec3{factor}); }

  // Joining and repeating.

  /// Each triangle keeps its material slot.
  Shape& operator+=(const Shape& other);
  /// Adds its reflection across x = 0, or across z = 0.
  Shape& Mirror();
  Shape& MirrorZ();
  /// Becomes `count` copies: evenly turned about the y axis, or each `step` further on.
  Shape& Around(int count);
  Shape& Repeat(int count, const Vec3& step);

  // Surface.

  /// Moves every triangle into that material slot.
  Shape& Slot(int slot);
  /// Sets the vertex colours, or multiplies them.
  Shape& Paint(const Color& color);
  Shape& Paint(const std::function<Color(const Vertex&)>& colorOf);
  Shape& Tint(const Color& color);
  /// Paints from `low` at the shape's lowest point to `high` at its highest.
  Shape& Gradient(const Color& low, const Color& high);
  /// Bakes shade: the colours are darker by `amount` at height `darkY`, and untouched from `clearY` on.
  Shape& Darken(float darkY, float clearY, float amount);
  /// Bakes shade into the faces that look down.
  Shape& DarkenUndersides(float amount);

  /// Squeezes the texture coordinates from the unit square into `area`.
  Shape& MapUv(const Rect& area);
  /// Projects a texture along two axes, whose lengths are repeats per unit.
  Shape& ProjectUv(const Vec3& uAxis, const Vec3& vAxis, const Vec2& offset = {});

  // Reshaping.

  Shape& Edit(const std::function<void(Vertex&)>& change);
  /// Moves the vertices and works out smooth normals again.
  Shape& Deform(const std::function<Vec3(const Vec3&)>& moved);
  /// Works out normals that are shared by all vertices at one place.
  Shape& Smooth();
  /// Gives each triangle its own flat normal.
  Shape& Facet();
  /// Turns the shape inside out, or adds such a copy so that it is seen from both sides.
  Shape& Flip();
  Shape& TwoSided();

  // Making one by hand.

  std::uint32_t AddVertex(const Vertex& vertex);
  Vertex VertexAt(std::size_t index) const;
  /// Into slot 0, facing along cross(b - a, c - a). A triangle with no area is left out.
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

  Bounds GetBounds() const;
  int TriangleCount() const;

  MeshPtr ToMesh(std::string name = {}) const;

 private:
  void ReverseTriangles();
};

inline Shape operator+(Shape left, const Shape& right) { return std::move(left += right); }

/// A colour in the shade: darker by `amount` (0 to 1), and a little cooler.
Color Shaded(const Color& color, float amount);

/// A colour moved toward white.
Color Lightened(const Color& color, float amount);

}  // namespace sorvane
