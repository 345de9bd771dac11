#pragma once

#include <functional>
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace sorvane::Kestrova {

/// The model that a card shows for a part or an accessory. It is made when a card first asks for it, and let go, with
/// its copy on the graphics card, once no card shows it; so a part costs nothing while it is off the cards.
class CardModel final : public Component {
 public:
  explicit CardModel(std::function<MeshPtr()> make) : make(std::move(make)) {}

  /// The one that the cards show now, or a new one.
  MeshPtr Mesh();

  /// Whether a card holds it now.
  bool Made() const { return !shown.expired(); }

 private:
  std::function<MeshPtr()> make;
  std::weak_ptr<sorvane::Mesh> shown;
};

}  // namespace sorvane::Kestrova
