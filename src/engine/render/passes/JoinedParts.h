#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/render/passes/MeshBatcher.h"

namespace sorvane {

/// A figure is dressed in many skinned parts on one skeleton, and several of them often share a material: skin shows
/// at the neck, the sleeves and the hands, and hair comes in pieces. Those parts are drawn as one mesh that joins
/// them, moved by the same bones, so that a figure costs a draw for each of its looks rather than one for each part;
/// in a shadow, where looks play no part, one draw in all.
///
/// The joined meshes are kept while their parts stay as they are, and let go once they have gone unused for a while.
class JoinedParts {
 public:
  /// Replaces the skinned items of each figure that would be drawn alike by one item of their joined mesh, in the
  /// place of the first of them and at the depth of the nearest. Other items are left as they are, in their order.
  void Join(std::vector<DrawItem>& items);

  /// Lets go of every joined mesh.
  void Clear() { joined.clear(); }

 private:
  /// A sub-mesh of a part, as it was when joined.
  using Piece = std::tuple<const Mesh*, std::uint64_t, int, int>;

  struct Joined {
    std::vector<std::weak_ptr<const Mesh>> parts;
    MeshPtr mesh;
    std::uint64_t lastUse = 0;
  };

  /// The joined mesh of these items, made if it is not kept.
  const Mesh* MeshFor(std::span<const DrawItem* const> items);

  std::map<std::vector<Piece>, Joined> joined;
  std::uint64_t joins = 0;
};

}  // namespace sorvane
