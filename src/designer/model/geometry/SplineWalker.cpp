/*
 * Rebuilds the line from the curve each frame while it grows, shrinks or stands, with idOfCurrent
 * counting the frames of the running change.
 */
#include "designer/model/geometry/SplineWalker.h"

#include "designer/model/geometry/BezierCurve.h"
#include "engine/render/LineRenderer.h"

namespace sorvane::Kestrova {

void SplineWalker::ShowHide() {
  hide = std::exchange(finished, false);
  show = !hide;
  idOfCurrent = 0;
}

void SplineWalker::Show() {
  if (!finished) ShowHide();
}

void SplineWalker::Hide() {
  if (finished) ShowHide();
}

void SplineWalker::OnFrame() {
  if (!show && !hide && !finished) return;
  if (!finished) ++idOfCurrent;
  // Growing gives 1 to 15 dots; shrinking gives 15 in its first frame and 1 in its fifteenth.
  const int dots = hide ? maxDots - idOfCurrent + 1 : idOfCurrent;

  // Laid anew each frame, because the figure may still be turning to the front.
  std::vector<Vec3>& line = node->Get<LineRenderer>()->points;
  line.clear();
  for (int dot = 0; dot < dots; ++dot)
    line.push_back(node->Get<BezierCurve>()->GetPoint(static_cast<float>(dot) / maxDots));

  // A finished line must leave here, or the exchange below would clear finished in the next frame.
  if (idOfCurrent < maxDots || finished) return;
  finished = std::exchange(show, false);
  hide = false;
}

void SplineWalker::OnDisable() {
  show = hide = finished = false;
  node->Get<LineRenderer>()->points.clear();
}

}  // namespace sorvane::Kestrova
