/*
 * Gathers skinned geometry piece by piece into one mesh, with a triangle list for each material
 * slot. Sheets are sampled on a grid that also yields their normals, and strips are sheets whose
 * points are worked out from a middle line. Ready shapes are copied in with weights chosen by
 * position. Whole pieces can then be merged, mirrored or moved to another slot before a finished
 * mesh is taken from them.
 */
#include "content/people/SkinnedShape.h"

#include <algorithm>
#include <utility>

namespace sorvane {
namespace {

/// A sheet's spots, with a spare column on either side.
class Samples {
 public:
  // With 4 columns a row has 7 samples, u from -0.25 to 1.25. A wrapping sheet really samples
  // beyond its seam, so both edges get matching normals; otherwise u is clamped and the edge
  // difference is one-sided. Samples are taken row by row, which AddStrip relies on.
  Samples(const Grid& grid, const std::function<Spot(float, float)>& spotAt) : grid(grid) {
    spots.reserve(static_cast<std::size_t>(grid.columns + 3) * (grid.rows + 1));
    for (int row = 0; row <= grid.rows; ++row) {
      for (int column = -1; column <= grid.columns + 1; ++column) {
        const float u = static_cast<float>(column) / static_cast<float>(grid.columns);
        spots.push_back(spotAt(grid.wraps ? u : Clamp01(u), static_cast<float>(row) / static_cast<float>(grid.rows)));
      }
    }
  }

  // Rows are clamped, but columns must lie from -1 to columns + 1. The added 1 skips the spare
  // column: with 4 columns, column 0 of row 1 is at 7 + 0 + 1 = 8.
  const Spot& At(int column, int row) const {
    return spots[static_cast<std::size_t>(std::clamp(row, 0, grid.rows)) * (grid.columns + 3) + column + 1];
  }

  // Crosses the differences between neighbours on either side. The lean is added to a unit normal,
  // so a lean of length 8 nearly decides the direction, while a zero one changes nothing.
  Vec3 NormalAt(int column, int row) const {
    const auto across = [&](int at) { return At(column + 1, at).position - At(column - 1, at).position; };
    // A row that is drawn together into a point borrows its neighbour's direction.
    const bool pinched = length(across(row)) < 1e-4F;
    const Vec3 alongU = Normalized(pinched ? across(row == 0 ? 1 : row - 1) : across(row));
    const Vec3 alongV = Normalized(At(column, row + 1).position - At(column, row - 1).position);
    const Vec3 own = Normalized(cross(alongU, alongV));
    return Normalized((grid.flipped ? -own : own) + At(column, row).lean);
  }

 private:
  Grid grid;
  std::vector<Spot> spots;
};

template <class T>
void Extend(std::vector<T>& list, const std::vector<T>& more) {
  list.insert(list.end(), more.begin(), more.end());
}

}  // namespace

void SkinnedShape::AddSheet(const Grid& grid, const std::function<Spot(float, float)>& spotAt) {
  const Samples samples(grid, spotAt);
  // Taken before any vertex is added, so the sheet's indices start after what the mesh already
  // holds.
  const auto first = static_cast<std::uint32_t>(mesh.positions.size());
  for (int row = 0; row <= grid.rows; ++row) {
    for (int column = 0; column <= grid.columns; ++column) {
      AddVertex(samples.At(column, row), samples.NormalAt(column, row));
    }
  }

  // Swapping two corners turns the winding over, in step with the normal that NormalAt negates for
  // a flipped grid.
  const auto add = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    AddTriangle(grid.slot, a, grid.flipped ? c : b, grid.flipped ? b : c);
  };
  for (int row = 0; row < grid.rows; ++row) {
    for (int column = 0; column < grid.columns; ++column) {
      const std::uint32_t low = first + row * (grid.columns + 1) + column;
      const std::uint32_t high = low + grid.columns + 1;
      // The diagonals mirror each other about the middle, so that a symmetrical surface stays so.
      if (2 * column < grid.columns) {
        // With 4 columns, 0 and 1 are split this way and 2 and 3 the other way. An odd count
        // leaves a middle column without a partner.
        add(low, low + 1, high);
        add(low + 1, high + 1, high);
      } else {
        add(low, low + 1, high + 1);
        add(low, high + 1, high);
      }
    }
  }
}

// Bends a sheet around the middle line: u from 0 to 1 becomes -1 to 1 across, and the edges drop
// by the full arch while the middle stays. The lean must be neither zero nor parallel to the path,
// or the cross product gives no sideways direction.
void SkinnedShape::AddStrip(const Grid& grid, const std::function<StripSection(float)>& sectionAt) {
  const float reach = 0.5F / static_cast<float>(grid.rows);
  float sampledWay = -1;
  StripSection section;
  Vec3 side;
  AddSheet(grid, [&](float u, float way) {
    // Sections are worked out once a row, as the way stays the same along it. The starting -1 is
    // no possible way, so the first call always fills them in.
    if (std::exchange(sampledWay, way) != way) {
      section = sectionAt(way);
      const Vec3 along =
          sectionAt(Clamp01(way + reach)).middle.position - sectionAt(Clamp01(way - reach)).middle.position;
      side = Normalized(cross(along, section.middle.lean));
    }
    const float across = 2 * u - 1;
    Spot spot = section.middle;
    spot.position += side * (across * section.halfWidth) - Normalized(spot.lean) * (across * across * section.arch);
    spot.uv += Vec2{u, way};
    return spot;
  });
}

void SkinnedShape::Add(const Shape& shape, const std::function<BoneWeights(const Vec3&)>& weightsAt, int slot) {
  const auto first = static_cast<std::uint32_t>(mesh.positions.size());
  for (std::size_t index = 0; index < shape.mesh.positions.size(); ++index) {
    const Vertex vertex = shape.VertexAt(index);
    // Chart, lean and relief keep their defaults, so the shape's own normals stand and it lies on
    // the plain part of the maps.
    AddVertex({vertex.position, weightsAt(vertex.position), vertex.color, vertex.uv}, vertex.normal);
  }
  // All the shape's submeshes end up in the one given slot.
  for (const auto& corners : shape.mesh.subMeshes) {
    for (std::size_t at = 0; at < corners.size(); at += 3) {
      AddTriangle(slot, first + corners[at], first + corners[at + 1], first + corners[at + 2]);
    }
  }
}

void SkinnedShape::Add(const Shape& shape, Bone bone, int slot) {
  const auto rigid = [bone](const Vec3& /*position*/) { return Follow(bone); };
  Add(shape, rigid, slot);
}

SkinnedShape& SkinnedShape::operator+=(const SkinnedShape& other) {
  // Must be read before the positions grow: with 100 vertices here, the other's corner 5 becomes
  // 105. Slot numbers are kept, so both pieces must mean the same material by them.
  const auto first = static_cast<std::uint32_t>(mesh.positions.size());
  Extend(mesh.positions, other.mesh.positions);
  Extend(mesh.normals, other.mesh.normals);
  Extend(mesh.uvs, other.mesh.uvs);
  Extend(mesh.lightmapUvs, other.mesh.lightmapUvs);
  Extend(mesh.colors, other.mesh.colors);
  Extend(mesh.boneWeights, other.mesh.boneWeights);
  mesh.subMeshes.resize(std::max(mesh.subMeshes.size(), other.mesh.subMeshes.size()));
  for (std::size_t slot = 0; slot < other.mesh.subMeshes.size(); ++slot) {
    for (const std::uint32_t corner : other.mesh.subMeshes[slot]) mesh.subMeshes[slot].push_back(first + corner);
  }
  return *this;
}

SkinnedShape SkinnedShape::Mirrored() const {
  SkinnedShape other = *this;
  for (Vec3& position : other.mesh.positions) position.x = -position.x;
  for (Vec3& normal : other.mesh.normals) normal.x = -normal.x;
  for (BoneWeights& weights : other.mesh.boneWeights) {
    for (auto& bone : weights.bones) bone = static_cast<std::uint8_t>(Rig::Opposite(static_cast<Bone>(bone)));
  }
  // Negating x turns the triangles inside out. Reversing a whole list, whose length is a multiple
  // of three, turns each back, at the cost of their order.
  for (auto& corners : other.mesh.subMeshes) std::ranges::reverse(corners);
  return other;
}

SkinnedShape SkinnedShape::Paired() const {
  SkinnedShape pair = Mirrored();
  pair += *this;
  return pair;
}

SkinnedShape& SkinnedShape::Slot(int slot) {
  std::vector<std::uint32_t> all;
  for (const auto& corners : mesh.subMeshes) Extend(all, corners);
  // The lists are gathered first because this discards them. Lower slots stay as empty lists, so
  // Slot(2) leaves three.
  mesh.subMeshes.assign(slot, {});
  mesh.subMeshes.push_back(std::move(all));
  return *this;
}

MeshPtr SkinnedShape::ToMesh(std::string name) const {
  auto finished = std::make_shared<Mesh>(mesh);
  finished->name = std::move(name);
  // The weights hold bone numbers of the rig, so the bind poses must come from it in the same
  // order.
  finished->bindPoses = Rig::BindPoses();
  return finished;
}

MeshPtr SkinnedShape::ToRigidMesh(std::string name) const {
  const MeshPtr finished = mesh.RigidCopy();
  finished->name = std::move(name);
  finished->bindPoses = mesh.bindPoses;
  return finished;
}

// Fills each per-vertex list by one entry, which keeps their indices in step. The stored normal
// ignores the relief.
void SkinnedShape::AddVertex(const Spot& spot, const Vec3& normal) {
  mesh.positions.push_back(spot.position + normal * spot.relief);
  mesh.normals.push_back(normal);
  mesh.uvs.push_back(spot.uv);
  mesh.lightmapUvs.push_back(spot.chart);
  mesh.colors.push_back(spot.color);
  mesh.boneWeights.push_back(spot.weights);
}

void SkinnedShape::AddTriangle(int slot, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  constexpr float noArea = 1e-6F;
  const auto& at = mesh.positions;
  // The cross product's length is twice the area. Where a row is drawn into a point, two corners
  // coincide and the triangle is dropped, though its vertices stay.
  if (length(cross(at[b] - at[a], at[c] - at[a])) < noArea) return;
  // Slots skipped on the way become empty lists, so later slots keep their numbers.
  if (std::cmp_less_equal(mesh.subMeshes.size(), slot)) mesh.subMeshes.resize(slot + 1);
  mesh.subMeshes[slot].insert(mesh.subMeshes[slot].end(), {a, b, c});
}

}  // namespace sorvane
