/*
 * Tells the mesh which areas to rebuild. A move only raises a flag; Place later compares
 * footprints and invalidates both the old bounds and the new.
 */
#include "engine/navigation/NavShape.h"

#include "engine/navigation/NavMesh.h"
#include "engine/scene/ActiveSet.h"
#include "engine/scene/Node.h"

namespace sorvane {

void NavShape::OnEnable() {
  ActiveSet<NavShape>::Join(this);
  OnMoved();
}

void NavShape::OnDisable() {
  ActiveSet<NavShape>::Leave(this);
  if (placed) NavMesh::Current().Invalidate(placed->GetBounds());
  placed.reset();
}

void NavShape::OnMoved() { moved = true; }

void NavShape::Place() {
  if (!std::exchange(moved, false)) return;
  const Footprint now =
      Footprint::Of(*node, boxSize, boxCenter, role == Role::Ground || role == Role::Threshold ? 0 : clearance);
  // An empty optional equals no footprint, so a newly enabled shape gets past this.
  if (placed == now) return;

  if (placed) NavMesh::Current().Invalidate(placed->GetBounds());
  NavMesh::Current().Invalidate(now.GetBounds());
  placed = now;
}

}  // namespace sorvane
