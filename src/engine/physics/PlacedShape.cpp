/*
 * Answers where a ray meets a collider's shape and whether two shapes overlap, both under the
 * matrices that MoveTo took from the node last. Cast brings the ray into the shape's space, solves
 * boxes and capsules by formula and leaves triangles to a Bullet tree, then turns the normal back
 * to the world. Overlaps works in world space instead: Bullet's search sees each shape through its
 * furthest points alone, which Support supplies.
 */
#include "engine/physics/PlacedShape.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletMath.h"
#include "engine/scene/Node.h"

namespace sorvane {
namespace {

using Kind = Collider::Shape::Kind;
using Hit = PlacedShape::Hit;

// Rays are met in the shape's own space, exactly: a floor that is hit at y = 0 answers 0. There their direction is not
// of length one, which leaves distances along them as they are in the world.

std::optional<Hit> CastAtBox(const Ray& ray, const Vec3& half) {
  // The box is the space shared by three pairs of planes: the ray is inside from the last entry to
  // the first exit. With half 1, origin (0, 5, 0) and direction (0, -2, 0), y gives entry (1 - 5)
  // / -2 = 2 and exit (-1 - 5) / -2 = 3, so the hit is at 2 with normal (0, 1, 0).
  Hit entry{-unlimited};
  float exit = unlimited;
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to these planes would divide by zero. Outside them it can never enter;
    // between them they set no limit.
    if (ray.direction[axis] == 0) {
      if (std::abs(ray.origin[axis]) > half[axis]) return std::nullopt;
      continue;
    }
    const float side = ray.direction[axis] > 0 ? -1 : 1;
    const float in = (side * half[axis] - ray.origin[axis]) / ray.direction[axis];
    exit = std::min(exit, (-side * half[axis] - ray.origin[axis]) / ray.direction[axis]);
    if (in <= entry.distance) continue;
    entry = {in};
    entry.normal[axis] = side;
  }
  // A negative entry means that the ray starts inside or has the box behind it; an entry after the
  // exit means that it passes by.
  return entry.distance >= 0 && entry.distance <= exit ? std::optional(entry) : std::nullopt;
}

std::optional<Hit> CastAtSphere(const Ray& ray, float radius) {
  const float speedSquared = dot(ray.direction, ray.direction);
  // Happens for a ray along a capsule's length, whose flattened direction is zero; the round ends
  // then decide alone.
  if (speedSquared == 0) return std::nullopt;
  // Goes to the point nearest the centre, then back by half the chord. With radius 1, origin (0,
  // 0, -5) and direction (0, 0, 2), nearest is 10 / 4 = 2.5, clearance is 1 and way is 2.5 - 0.5 =
  // 2, at z = -1.
  const float nearest = -dot(ray.origin, ray.direction) / speedSquared;
  const float clearance = radius * radius - dot(ray.PointAt(nearest), ray.PointAt(nearest));
  if (clearance < 0) return std::nullopt;
  const float way = nearest - std::sqrt(clearance / speedSquared);
  // The point itself serves as the normal, with the radius as its length; PlacedShape::Cast
  // normalizes it.
  return way >= 0 ? std::optional(Hit{way, ray.PointAt(way)}) : std::nullopt;
}

/// `reach` is from its middle to the centre of either round end.
std::optional<Hit> CastAtCapsule(const Ray& ray, float radius, float reach) {
  const auto spine = [&](const Vec3& point) { return Vec3{0, std::clamp(point.y, -reach, reach), 0}; };
  // Without this, a ray starting in the middle part could hit the sphere of an end from within the
  // capsule.
  if (distance(ray.origin, spine(ray.origin)) < radius) return std::nullopt;

  // The side is a circle once the y axis is taken out, and the distance found still holds for the
  // full ray. That cylinder has no ends, so a hit beyond the reach is dropped.
  std::optional<Hit> best = CastAtSphere({Flattened(ray.origin), Flattened(ray.direction)}, radius);
  if (best && std::abs(ray.PointAt(best->distance).y) > reach) best.reset();
  for (const float end : {-reach, reach}) {
    const std::optional<Hit> hit = CastAtSphere({ray.origin - Vec3{0, end, 0}, ray.direction}, radius);
    if (hit && (!best || hit->distance < best->distance)) best = hit;
  }
  return best;
}

// size.x is the width and size.y the whole height: 1 by 3 gives a reach of 1. A height below the
// width gives 0, a sphere.
float ReachOf(const Collider::Shape& shape) { return std::max(0.0F, shape.size.y - shape.size.x) / 2; }

/// Shows Bullet's distance search a shape under any matrix.
class Convex final : public btConvexInternalShape {
 public:
  explicit Convex(const PlacedShape& shape) : shape(shape) { m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE; }

  btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
    return ToBullet(shape.Support(FromBullet(direction)));
  }
  void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* supports,
                                                         int count) const override {
    std::transform(directions, directions + count, supports,
                   [this](const btVector3& d) { return localGetSupportingVertexWithoutMargin(d); });
  }
  void calculateLocalInertia(btScalar /*mass*/, btVector3& inertia) const override { inertia.setZero(); }
  const char* getName() const override { return "Placed"; }

 private:
  // Only referred to, so the shape must outlive this object, as it does within Overlaps.
  const PlacedShape& shape;
};

}  // namespace

class PlacedShape::Triangles {
 public:
  explicit Triangles(const Mesh& mesh) : soup(Gather(mesh)), tree(soup.get(), false), bounds(mesh.GetBounds()) {}

  std::optional<Hit> Cast(const Ray& ray) {
    struct Nearest final : btTriangleRaycastCallback {
      using btTriangleRaycastCallback::btTriangleRaycastCallback;
      // The returned fraction becomes the new limit, so later triangles report only when nearer,
      // and the last normal kept is the nearest one's.
      btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int /*part*/, int /*triangle*/) override {
        normal = FromBullet(hitNormal);
        return fraction;
      }
      std::optional<Vec3> normal;
    };

    // Bullet wants a segment, so the ray is cut at a point surely past the mesh. With the centre
    // 10 away, a diagonal of 4 and a direction of length 2, far is 7, and a hit fraction of 0.5
    // means distance 3.5.
    const float far = (distance(ray.origin, bounds.Center()) + length(bounds.Size())) / length(ray.direction);
    Nearest nearest(ToBullet(ray.origin), ToBullet(ray.PointAt(far)), btTriangleRaycastCallback::kF_FilterBackfaces);
    tree.performRaycast(&nearest, nearest.m_from, nearest.m_to);
    return nearest.normal ? std::optional(Hit{nearest.m_hitFraction * far, *nearest.normal}) : std::nullopt;
  }

 private:
  static std::unique_ptr<btTriangleMesh> Gather(const Mesh& mesh) {
    auto gathered = std::make_unique<btTriangleMesh>();
    for (const auto& indices : mesh.subMeshes) {
      const auto corner = [&](std::size_t at) { return ToBullet(mesh.positions.at(indices[at])); };
      // Indices left over after the last full three are ignored.
      for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        gathered->addTriangle(corner(first), corner(first + 1), corner(first + 2));
      }
    }
    return gathered;
  }

  // Declared before the tree, which reads from it, so it is built first and destroyed last.
  std::unique_ptr<btTriangleMesh> soup;
  btBvhTriangleMeshShape tree;
  Bounds bounds;
};

PlacedShape::PlacedShape(Collider::Shape shape) : shape(std::move(shape)) {}
PlacedShape::~PlacedShape() = default;

Bounds PlacedShape::LocalBounds(const Collider::Shape& shape) {
  if (shape.kind != Kind::Triangles) return {shape.center - shape.size * 0.5F, shape.center + shape.size * 0.5F};
  return shape.mesh && shape.mesh->TriangleCount() > 0 ? shape.mesh->GetBounds() : Bounds{};
}

void PlacedShape::MoveTo(const Node& node) {
  toWorld = node.LocalToWorld();
  toLocal = node.WorldToLocal();
}

std::optional<Hit> PlacedShape::Cast(const Ray& ray, float maxDistance) {
  const Ray local{TransformPoint(toLocal, ray.origin) - shape.center, TransformVector(toLocal, ray.direction)};
  if (local.direction == Vec3{}) return std::nullopt;

  std::optional<Hit> hit;
  if (shape.kind == Kind::Triangles) {
    // The tree is in the shape's own space, so moving the node needs no rebuild. The mesh must be
    // set.
    if (!triangles) triangles = std::make_unique<Triangles>(*shape.mesh);
    hit = triangles->Cast(local);
  } else {
    hit = shape.kind == Kind::Box ? CastAtBox(local, shape.size * 0.5F)
                                  : CastAtCapsule(local, shape.size.x / 2, ReachOf(shape));
  }
  if (!hit || hit->distance > maxDistance) return std::nullopt;
  // A vector times a matrix uses the transpose, which keeps normals upright under uneven scale:
  // with x scaled by 2, normal (1, 1, 0) becomes (0.5, 1, 0) before normalizing, still at right
  // angles to the stretched surface.
  return Hit{hit->distance, Normalized(hit->normal * glm::mat3(toLocal))};
}

Vec3 PlacedShape::Support(const Vec3& direction) const {
  // The transpose again: the point furthest along this local direction is also the furthest in the
  // world, so just the result needs transforming.
  const Vec3 local = direction * glm::mat3(toWorld);
  Vec3 point;
  if (shape.kind == Kind::Triangles) {
    // Looks at every vertex, so overlap tests see a hollow mesh as its convex hull. There must be
    // at least one position.
    point = std::ranges::max(shape.mesh->positions, {}, [&](const Vec3& position) { return dot(position, local); });
  } else if (shape.kind == Kind::Box) {
    // Picks a corner by sign: for size (2, 2, 2), direction (1, -2, 0) gives (1, -1, 1).
    point = glm::mix(-shape.size, shape.size, glm::greaterThanEqual(local, Vec3{})) * 0.5F;
  } else {
    point = Normalized(local) * (shape.size.x / 2) + Vec3{0, std::copysign(ReachOf(shape), local.y), 0};
  }
  return TransformPoint(toWorld, shape.center + point);
}

bool PlacedShape::Overlaps(const PlacedShape& other) const {
  const Convex own(*this);
  const Convex theirs(other);
  // Support already answers in world space, so neither shape gets a further transform.
  const btTransform inPlace = btTransform::getIdentity();
  btGjkEpaSolver2::sResults result{};
  // Distance is true for shapes that stand apart. False can also mean that the search failed,
  // which counts as no overlap.
  return !btGjkEpaSolver2::Distance(&own, inPlace, &theirs, inPlace, {1, 0, 0}, result) &&
         result.status == btGjkEpaSolver2::sResults::Penetrating;
}

}  // namespace sorvane
