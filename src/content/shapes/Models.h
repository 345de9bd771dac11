#pragma once

#include <string>
#include <vector>

#include "content/shapes/Shape.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"

namespace sorvane {

/// A new child that draws the mesh.
Ref<Node> AddMesh(const Ref<Node>& parent, std::string name, MeshPtr mesh, std::vector<MaterialPtr> materials);
Ref<Node> AddMesh(const Ref<Node>& parent, std::string name, const Shape& shape, MaterialPtr material);

/// A new empty child at a place, turned by `yaw`.
Ref<Node> AddMarker(const Ref<Node>& parent, std::string name, const Vec3& at, float yaw = 0);

/// For shapes that carry all their colour in their vertices.
MaterialPtr SceneryMaterial(std::string name = "Scenery");
MaterialPtr GlassMaterial();

/// Gives a shape the texture coordinates that glass takes its streaks from.
Shape Pane(Shape shape);

/// The child "Shadow": a soft dark patch on the ground under something of that extent.
Ref<Node> AddGroundShadow(const Ref<Node>& parent, const Bounds& of, float y = 0.03F);

}  // namespace sorvane
