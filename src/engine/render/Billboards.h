#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace sorvane {

class Camera;

/// Something whose triangles are made anew for each camera, because they face it.
class Billboards : public Component {
 public:
  MaterialPtr material;

  /// Adds positions in the world, texture coordinates and colours to `mesh`, and triangles to its one sub-mesh.
  virtual void Build(const Camera& camera, Mesh& mesh) const = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  static void AddVertex(Mesh& mesh, const Vec3& position, const Vec2& uv, const Color& color);

  /// Makes a quad of the last two pairs of vertices.
  static void JoinLastFour(Mesh& mesh);
};

}  // namespace sorvane
