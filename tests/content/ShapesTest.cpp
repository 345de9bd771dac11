/*
 * Checks generated shapes by measuring them: solids by their volume and a pierced wall by the area
 * left around its opening. Both tests go through ForEachTriangle, which hands each triangle's
 * corner, area vector and summed normals to a visitor that adds them up.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/building/WallShapes.h"
#include "content/shapes/Ornaments.h"

namespace sorvane {
namespace {

using namespace Shapes;

template <class Visit>
void ForEachTriangle(const Mesh& mesh, const std::vector<std::uint32_t>& triangles, Visit visit) {
  for (std::size_t at = 0; at < triangles.size(); at += 3) {
    const Vec3& a = mesh.positions[triangles[at]];
    // Half the cross product is as long as the triangle's area and points where its winding faces.
    const Vec3 area = cross(mesh.positions[triangles[at + 1]] - a, mesh.positions[triangles[at + 2]] - a) / 2.0F;
    visit(a, area, mesh.normals[triangles[at]] + mesh.normals[triangles[at + 1]] + mesh.normals[triangles[at + 2]]);
  }
}

// The volume comes out right only for a surface that is closed and faces outward everywhere.
TEST(Shapes, SolidsAreClosedAndFaceOutward) {
  // The L covers 2 * 1 + 1 * 2 = 4, so extruding it by 2 gives 8, whichever way round the outline
  // runs.
  const Outline ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
  const struct {
    const char* name;
    Shape shape;
    float volume;
  } cases[] = {
      {"box", Box({1, 2, 3}), 6},
      {"rounded box", RoundedBox(Vec3{4}, 1, 8), 8 + 24 + 6 * pi + 4 * pi / 3},
      {"sphere", Sphere(1, 48, 32), 4 * pi / 3},
      {"cone", Cone(1, 0, 3, 48), pi},
      {"torus", Torus(3, 1, 64, 48), 6 * pi * pi},
      {"slanting rod", Rod({1, 1, 1}, {3, 2, -1}, 1, 48), 3 * pi},
      {"concave extrusion", Extrude(ell, 2), 8},
      {"clockwise extrusion", Extrude({ell.rbegin(), ell.rend()}, 2), 8},
      {"frame", Ornaments::Frame(Outlines::RoundedRectangle(Vec2{4}, 0), 1, 2), 24},
      {"mirrored pair", Box(Vec3{1}).Move({2, 0, 0}).Mirror(), 2},
  };
  for (const auto& [name, shape, expected] : cases) {
    SCOPED_TRACE(name);
    float volume = 0;
    ForEachTriangle(shape.mesh, shape.mesh.subMeshes[0], [&](const Vec3& corner, const Vec3& area, const Vec3& normal) {
      // Adds the signed volume of a pyramid from a fixed point to the triangle. On a closed
      // surface the point does not matter; lying off the origin, it also exposes a missing face
      // whose plane runs through the origin.
      volume += dot(corner - Vec3{7, 5, 3}, area) / 3;
      EXPECT_GT(dot(area, normal), 0);
    });
    // The 1.5 percent allow for round shapes made of flat facets.
    EXPECT_NEAR(volume, expected, expected * 0.015F);
  }
}

TEST(Shapes, APiercedWallLacksExactlyItsOpening) {
  const struct {
    Outline opening;
    float area;
  } cases[] = {
      {{{3, 0}, {3, 16}, {-3, 16}, {-3, 0}}, 96},
      {{{2, 8}, {2, 14}, {-2, 14}, {-2, 8}}, 24},
      {{{0, 8}, {3, 11}, {0, 14}, {-3, 11}}, 18},
  };
  for (const auto& [opening, openArea] : cases) {
    const Shape wall = WallShapes::Pierced(-5, 15, opening);
    float painted = 0;
    // The painted side faces -z, so its area vectors are negative in z and are subtracted.
    ForEachTriangle(wall.mesh, wall.mesh.subMeshes[1],
                    [&](const Vec3&, const Vec3& area, const Vec3&) { painted -= area.z; });
    // The wall measures 20 by 20; the first opening takes 6 * 16 = 96 and leaves 304.
    EXPECT_NEAR(painted, 20 * 20 - openArea, 0.01F);
  }
}

}  // namespace
}  // namespace sorvane
