#pragma once

#include <functional>
#include <string>

#include "content/people/Rig.h"
#include "content/shapes/Shape.h"

namespace sorvane {

/// A place of every normal and occlusion map that is left flat and light.
inline constexpr Vec2 plainChart{0.5F, 0.97F};

/// A vertex colour that stands as it is, where others only shade the skin, hair or fabric: lace, pearls, buckles.
constexpr Color OwnColor(const Color& color) { return color.WithAlpha(0); }

/// One point of a sheet.
struct Spot {
  Vec3 position;
  BoneWeights weights = Follow(Bone::Hips);
  Color color = Colors::white;
  Vec2 uv;
  Vec2 chart = plainChart;  ///< Where it lies on the normal and occlusion maps.
  Vec3 lean;                ///< Added to the sheet's own unit normal; a long one takes its place.
  float relief = 0;         ///< Raises the point without turning its normal, which a normal map does.
};

/// A sheet faces along cross(u, v), or the other way when it is `flipped`.
struct Grid {
  int columns = 1;
  int rows = 1;
  bool wraps = false;  ///< The surface goes on past u = 0 and u = 1, so no crease shows there.
  bool flipped = false;
  int slot = 0;
};

/// The middle of a strip at one place along it. The spot's `lean` is the way the strip faces.
struct StripSection {
  Spot middle;
  float halfWidth = 0.1F;
  float arch = 0;  ///< How far its edges lie below its middle.
};

/// A mesh on the people's skeleton, in the making.
class SkinnedShape {
 public:
  Mesh mesh;

  /// Samples a surface over u and v from 0 to 1. Triangles without area are left out, so rows may run together.
  void AddSheet(const Grid& grid, const std::function<Spot(float u, float v)>& spotAt);

  /// An arched band along a path: a strap, a piping, a lock of hair. Its uv runs across and along it.
  void AddStrip(const Grid& grid, const std::function<StripSection(float way)>& sectionAt);

  void Add(const Shape& shape, const std::function<BoneWeights(const Vec3&)>& weightsAt, int slot = 0);
  void Add(const Shape& shape, Bone bone, int slot = 0);

  SkinnedShape& operator+=(const SkinnedShape& other);

  /// The same on her other side.
  SkinnedShape Mirrored() const;
  /// Together with that.
  SkinnedShape Paired() const;

  /// Moves every triangle into that material slot.
  SkinnedShape& Slot(int slot);

  MeshPtr ToMesh(std::string name) const;
  MeshPtr ToRigidMesh(std::string name) const;

 private:
  void AddVertex(const Spot& spot, const Vec3& normal);
  void AddTriangle(int slot, std::uint32_t a, std::uint32_t b, std::uint32_t c);
};

}  // namespace sorvane
