// What the engine costs by itself.

#include "bench/Benchmark.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"

namespace sorvane {
namespace {

constexpr int runs = 200;

/// The point of a square grid on the ground that has this number.
Vec3 GridPoint(int index, int side, float spacing) { return Vec3{index % side, 0, index / side} * spacing; }

// 100 by 100 nodes with a collider and nothing to do: the figure is what their mere presence costs
// a frame.
const Benchmark idleNodes("idle-nodes", [](Bench& bench) {
  constexpr int side = 100;
  Engine engine(bench.ForEngine());
  for (int index = 0; index < side * side; ++index) {
    Scene::Root().AddChild("Idle", GridPoint(index, side, 2))->Add<BoxCollider>(Vec3{1});
  }
  Bench::Report("logic of a frame with 10,000 idle nodes", Bench::MedianMilliseconds(runs, [&] { engine.RunFrame(); }),
                "ms", 0.1);
});

const Benchmark rays("rays", [](Bench& bench) {
  constexpr int boxesASide = 30;
  constexpr int raysASide = 32;
  const Engine engine(bench.ForEngine());
  for (int index = 0; index < boxesASide * boxesASide; ++index) {
    Scene::Root().AddChild("Box", GridPoint(index, boxesASide, 10))->Add<BoxCollider>(Vec3{8});
  }

  // The boxes' places run from 0 to 290 both ways, and the eye is above and just outside them,
  // near the middle of one side. The rays aim at points 9 apart while the boxes are 10 apart, so
  // they do not all meet a box alike: the second aims 1 short of a box's place, the sixth halfway
  // between two.
  const Vec3 eye{150, 200, -50};
  const auto castAll = [&] {
    for (int index = 0; index < raysASide * raysASide; ++index) {
      Physics::Raycast({eye, Normalized(GridPoint(index, raysASide, 9) - eye)});
    }
  };
  Bench::Report("1,024 rays against 900 boxes", Bench::MedianMilliseconds(runs, castAll), "ms", 2);
});

}  // namespace
}  // namespace sorvane
