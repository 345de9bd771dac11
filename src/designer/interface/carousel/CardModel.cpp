/*
 * Shares one mesh among its holders, and makes another once they are gone.
 */
#include "designer/interface/carousel/CardModel.h"

namespace sorvane::Kestrova {

MeshPtr CardModel::Mesh() {
  MeshPtr mesh = shown.lock();
  if (!mesh) {
    mesh = make();
    shown = mesh;
  }
  return mesh;
}

}  // namespace sorvane::Kestrova
