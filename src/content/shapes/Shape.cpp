/*
 * Edits a mesh in place through chained calls that return the same shape. Vertex data lies in
 * parallel lists, while triangles are index triples grouped by material slot, so whatever adds
 * vertices must extend the lists together and shift the indices. Corner order and normals both
 * tell which way a face looks, and operations that reverse one reverse the other. Calls build on
 * the current state, so their order matters: shading, for example, multiplies the colours already
 * painted.
 */
#include "content/shapes/Shape.h"

#include <array>
#include <cmath>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <map>

namespace sorvane {
namespace {

// Compared with the squared length of a normal that is twice the area long, so triangles go when
// twice their area is below 1e-10.
constexpr float smallestSquaredArea = 1e-20F;
constexpr float weldsPerUnit = 8192;

/// As long as twice the triangle's area.
Vec3 AreaNormal(const Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  return cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
}

// The fallback keeps a zero sum, as at a vertex that no triangle uses, from being divided by its
// own zero length.
Vec3 UnitOrUp(const Vec3& vector) { return dot(vector, vector) > 0 ? glm::normalize(vector) : worldUp; }

// Rounding to whole grid steps lets nearly equal positions share one map key: 0.5 and 0.50005 both
// give 4096.
std::array<long, 3> WeldKey(const Vec3& p) {
  return {std::lround(p.x * weldsPerUnit), std::lround(p.y * weldsPerUnit), std::lround(p.z * weldsPerUnit)};
}

template <class T>
void Extend(std::vector<T>& list, const std::vector<T>& more) {
  list.insert(list.end(), more.begin(), more.end());
}

}  // namespace

Color Shaded(const Color& color, float amount) {
  // Blue loses least, which cools the shade: an amount of 0.5 leaves 0.525 of red, 0.5 of green
  // and 0.6 of blue.
  return color * Color{1 - amount * 0.95F, 1 - amount, 1 - amount * 0.8F};
}

Color Lightened(const Color& color, float amount) { return Lerp(color, Colors::white.WithAlpha(color.a), amount); }

Shape& Shape::Transform(const Mat4& matrix) {
  const glm::mat3 linear(matrix);
  // The inverse transpose keeps normals perpendicular to their faces under uneven scaling, where
  // the plain matrix would tilt them.
  const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
  for (Vec3& position : mesh.positions) position = TransformPoint(matrix, position);
  if (linear == glm::mat3{1}) return *this;
  for (Vec3& normal : mesh.normals) normal = UnitOrUp(forNormals * normal);
  // A reflection turns the corner order around, so without this swap the triangles would face
  // inward while their normals face outward.
  if (glm::determinant(linear) < 0) ReverseTriangles();
  return *this;
}

Shape& Shape::operator+=(const Shape& other) {
  // Taken before the lists grow, since it is the offset for the incoming indices: with 10 vertices
  // here, the other's index 3 becomes 13. `other` must be a separate object, and either both
  // shapes or neither should carry bone weights, so that those still line up with the vertices.
  const auto firstVertex = static_cast<std::uint32_t>(mesh.positions.size());
  Extend(mesh.positions, other.mesh.positions);
  Extend(mesh.normals, other.mesh.normals);
  Extend(mesh.uvs, other.mesh.uvs);
  Extend(mesh.colors, other.mesh.colors);
  Extend(mesh.boneWeights, other.mesh.boneWeights);
  mesh.subMeshes.resize(std::max(mesh.subMeshes.size(), other.mesh.subMeshes.size()));
  for (std::size_t slot = 0; slot < other.mesh.subMeshes.size(); ++slot) {
    for (const std::uint32_t index : other.mesh.subMeshes[slot]) mesh.subMeshes[slot].push_back(firstVertex + index);
  }
  return *this;
}

Shape& Shape::Mirror() { return *this += Shape(*this).Scale({-1, 1, 1}); }

Shape& Shape::MirrorZ() { return *this += Shape(*this).Scale({1, 1, -1}); }

Shape& Shape::Around(int count) {
  // Keeps the single original, because `*this` grows with each pass. A count of 4 adds turns of
  // 90, 180 and 270 degrees; a count of 1 changes nothing.
  const Shape first = *this;
  for (int copy = 1; copy < count; ++copy) *this += Shape(first).Turn(Vec3{0, 360.0F * copy / count, 0});
  return *this;
}

Shape& Shape::Repeat(int count, const Vec3& step) {
  Shape next = *this;
  // Move changes `next` itself, so the offsets add up and copy n lies n steps away.
  for (int copy = 1; copy < count; ++copy) *this += next.Move(step);
  return *this;
}

Shape& Shape::Slot(int slot) {
  std::vector<std::uint32_t> all;
  for (const auto& triangles : mesh.subMeshes) Extend(all, triangles);
  // Slots below the chosen one are left empty, so the index still selects the right material.
  mesh.subMeshes.assign(slot + 1, {});
  mesh.subMeshes[slot] = std::move(all);
  return *this;
}

Shape& Shape::Paint(const Color& color) {
  mesh.colors.assign(mesh.positions.size(), color);
  return *this;
}

Shape& Shape::Paint(const std::function<Color(const Vertex&)>& colorOf) {
  return Edit([&](Vertex& vertex) { vertex.color = colorOf(vertex); });
}

Shape& Shape::Tint(const Color& color) {
  for (Color& own : mesh.colors) own = own * color;
  return *this;
}

Shape& Shape::Gradient(const Color& low, const Color& high) {
  const Bounds bounds = GetBounds();
  return Paint([&](const Vertex& v) { return Lerp(low, high, InverseLerp(bounds.min.y, bounds.max.y, v.position.y)); });
}

Shape& Shape::Darken(float darkY, float clearY, float amount) {
  // The factor is 1 at `darkY` and 0 at `clearY`. With those at 0 and 4 and an amount of 0.4, a
  // vertex at height 1 gets 0.75 * 0.4 = 0.3. Painting a plain colour afterwards would wipe the
  // shade out.
  return Paint([=](const Vertex& v) { return Shaded(v.color, amount * InverseLerp(clearY, darkY, v.position.y)); });
}

Shape& Shape::DarkenUndersides(float amount) {
  // Reads the normals as they are now, so turn the shape into its final position first. A normal
  // with y = -0.5 takes half the amount.
  return Paint([=](const Vertex& v) { return Shaded(v.color, amount * Clamp01(-v.normal.y)); });
}

Shape& Shape::MapUv(const Rect& area) {
  for (Vec2& uv : mesh.uvs) uv = area.min + uv * area.Size();
  return *this;
}

Shape& Shape::ProjectUv(const Vec3& uAxis, const Vec3& vAxis, const Vec2& offset) {
  return Edit([&](Vertex& v) { v.uv = Vec2{dot(v.position, uAxis), dot(v.position, vAxis)} + offset; });
}

// Hands out a copy of each vertex and writes it back. Moving positions here leaves the normals as
// they were; Deform is the variant that recomputes them.
Shape& Shape::Edit(const std::function<void(Vertex&)>& change) {
  for (std::size_t index = 0; index < mesh.positions.size(); ++index) {
    Vertex vertex = VertexAt(index);
    change(vertex);
    mesh.positions[index] = vertex.position;
    mesh.normals[index] = vertex.normal;
    mesh.uvs[index] = vertex.uv;
    mesh.colors[index] = vertex.color;
  }
  return *this;
}

Shape& Shape::Deform(const std::function<Vec3(const Vec3&)>& moved) {
  for (Vec3& position : mesh.positions) position = moved(position);
  return Smooth();
}

// Adds up the normals of the triangles meeting at each place, across slots and texture seams.
// Creases are lost, and opposite faces cancel out, so smooth before calling TwoSided.
Shape& Shape::Smooth() {
  std::map<std::array<long, 3>, Vec3> sums;
  std::vector<Vec3*> sumOf;
  // Pointers into the map stay valid while it grows, which spares a second lookup per corner.
  for (const Vec3& position : mesh.positions) sumOf.push_back(&sums[WeldKey(position)]);
  for (const auto& triangles : mesh.subMeshes) {
    for (std::size_t at = 0; at < triangles.size(); at += 3) {
      const Vec3 normal = AreaNormal(mesh, triangles[at], triangles[at + 1], triangles[at + 2]);
      // The normal is not yet unit length, so larger triangles weigh more.
      for (std::size_t corner = at; corner < at + 3; ++corner) *sumOf[triangles[corner]] += normal;
    }
  }
  for (std::size_t index = 0; index < sumOf.size(); ++index) mesh.normals[index] = UnitOrUp(*sumOf[index]);
  return *this;
}

// Rebuilds the shape with three vertices of its own for each triangle, so 10 triangles end up with
// 30. Vertices that no triangle uses drop out.
Shape& Shape::Facet() {
  Shape faceted;
  faceted.mesh.subMeshes.resize(mesh.subMeshes.size());
  for (std::size_t slot = 0; slot < mesh.subMeshes.size(); ++slot) {
    const auto& triangles = mesh.subMeshes[slot];
    for (std::size_t at = 0; at < triangles.size(); at += 3) {
      const Vec3 normal = UnitOrUp(AreaNormal(mesh, triangles[at], triangles[at + 1], triangles[at + 2]));
      for (std::size_t corner = at; corner < at + 3; ++corner) {
        Vertex vertex = VertexAt(triangles[corner]);
        vertex.normal = normal;
        faceted.mesh.subMeshes[slot].push_back(faceted.AddVertex(vertex));
        if (!mesh.boneWeights.empty()) faceted.mesh.boneWeights.push_back(mesh.boneWeights[triangles[corner]]);
      }
    }
  }
  return *this = std::move(faceted);
}

Shape& Shape::Flip() {
  for (Vec3& normal : mesh.normals) normal = -normal;
  ReverseTriangles();
  return *this;
}

Shape& Shape::TwoSided() { return *this += Shape(*this).Flip(); }

std::uint32_t Shape::AddVertex(const Vertex& vertex) {
  mesh.positions.push_back(vertex.position);
  mesh.normals.push_back(vertex.normal);
  mesh.uvs.push_back(vertex.uv);
  mesh.colors.push_back(vertex.color);
  return static_cast<std::uint32_t>(mesh.positions.size() - 1);
}

Vertex Shape::VertexAt(std::size_t index) const {
  return {mesh.positions[index], mesh.normals[index], mesh.uvs[index], mesh.colors[index]};
}

void Shape::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const Vec3 normal = AreaNormal(mesh, a, b, c);
  // Lets builders emit collapsed quads at poles and seams without special cases. The three
  // vertices must have been added already.
  if (dot(normal, normal) < smallestSquaredArea) return;
  if (mesh.subMeshes.empty()) mesh.subMeshes.emplace_back();
  mesh.subMeshes[0].insert(mesh.subMeshes[0].end(), {a, b, c});
}

Bounds Shape::GetBounds() const {
  Bounds bounds;
  for (const Vec3& position : mesh.positions) bounds.Include(position);
  return bounds;
}

int Shape::TriangleCount() const { return mesh.TriangleCount(); }

MeshPtr Shape::ToMesh(std::string name) const {
  // The mesh is a copy, so the shape can be changed further without affecting it.
  auto made = std::make_shared<Mesh>(mesh);
  made->name = std::move(name);
  made->Changed();
  return made;
}

void Shape::ReverseTriangles() {
  for (auto& triangles : mesh.subMeshes) {
    // Swapping two corners of a triangle reverses the direction of its cross product.
    for (std::size_t at = 0; at < triangles.size(); at += 3) std::swap(triangles[at + 1], triangles[at + 2]);
  }
}

}  // namespace sorvane
