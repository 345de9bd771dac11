#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavShape.h"
#include "engine/scene/ActiveSet.h"

namespace sorvane::Navigation {

void Update() {
  const std::vector<NavAgent*>& agents = ActiveSet<NavAgent>::All();
  if (agents.empty()) return;

  for (NavShape* shape : ActiveSet<NavShape>::All()) shape->Place();
  NavMesh::Current().Rebuild();

  for (NavAgent* agent : agents) agent->Follow();
  for (NavAgent* agent : agents) agent->Steer();
}

void Reset() { NavMesh::Discard(); }

}  // namespace sorvane::Navigation
