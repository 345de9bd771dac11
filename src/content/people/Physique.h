#pragma once

#include <string>
#include <vector>

#include "content/dresses/Garment.h"
#include "content/people/Detail.h"
#include "content/people/People.h"
#include "content/people/SkinnedShape.h"

namespace sorvane {

/// A picture of "Textures/Faces" and the colours that fill it in.
struct Face {
  std::string picture;
  Color eyes;
  Color lips;
};

MaterialPtr FaceMaterial(const Face& face, const Color& skin);
MaterialPtr HairMaterial(const Color& color);
/// Shoes, hats and other small things of one colour.
MaterialPtr TrinketMaterial(std::string name, const Color& color, float shine);
/// The cloth of a texture in "Orders/Dresses", on a dress part.
MaterialPtr ClothMaterial(const Garment& garment, const std::string& texture);

/// A skeleton below a node, and the parts that are skinned to it.
class Skeleton {
 public:
  explicit Skeleton(const Ref<Node>& holder) : holder(holder), bones(Rig::Build(holder)) {}

  const Ref<Node>& operator[](Bone bone) const { return bones[static_cast<std::size_t>(bone)]; }

  /// A new child of `parent`, or of the holder.
  Ref<Node> AddPart(std::string name, MeshPtr mesh, std::vector<MaterialPtr> materials,
                    const Ref<Node>& parent = {}) const;

  Ref<Node> holder;
  std::vector<Ref<Node>> bones;
};

/// The tailor's dummy that every dress's order thumbnail shows it on: a bare torso with a gilt knob above the neck,
/// named "Dummy". Under `parent`, or the skeleton's holder when that is empty.
Ref<Node> AddThumbnailDummy(const Skeleton& skeleton, Detail detail, const Ref<Node>& parent = {});

/// Adds the head, the arms, the legs in their shoes, and the five parts that the shop puts clothes on. Everything but
/// the root, the animator and the hand's hook is filled in.
Person AddBody(const Skeleton& skeleton, Detail detail, const MaterialPtr& skin, const MaterialPtr& face,
               const Color& shoeColor);

/// Puts a dress part on a body that has not worn one of its kind yet.
void Wear(const Person& person, const Garment& garment, const std::string& texture);

/// The one of her nodes that wears such a garment.
Ref<Node> PartFor(const Person& person, const Garment& garment);

}  // namespace sorvane
