// What it costs to find what a tap on the shop is for.

#include "bench/Benchmark.h"
#include "core/Input.h"
#include "core/SC.h"
#include "engine/platform/Screen.h"
#include "interface/camera/CameraManager.h"
#include "simulation/ShopTaps.h"
#include "simulation/storage/StorageManager.h"
#include "world/elements/ElementObject.h"

namespace sorvane {
namespace {

constexpr int runs = 50;
constexpr int pointsASide = 32;

/// A grid of taps over the whole screen, with each register of the full shop in the middle of the view in turn: the
/// registers are the furniture that answers by the shape of its counter rather than by a box.
const Benchmark shopTaps("shop-taps", [](Bench& bench) {
  bench.UseHome("full-shop");
  Driver driver(bench.options);
  driver.FinishLoading();

  const Vec2 screen = Screen::Size();
  int answered = 0;
  const auto tapAll = [&] {
    for (int index = 0; index < pointsASide * pointsASide; ++index) {
      const Vec2 cell{index % pointsASide + 0.5F, index / pointsASide + 0.5F};
      Input::mousePosition = Vec3{cell * screen / static_cast<float>(pointsASide), 0};
      if (ShopTaps::TappedThing()) ++answered;
    }
  };
  double milliseconds = 0;
  const std::vector<ElementPtr> registers = SC::storageManager->listOfCashRegisters;
  for (const ElementPtr& cash : registers) {
    SC::cameraManager->SetPositionToFocus(cash->CalculateCenterOfModel());
    driver.Wait(2);
    milliseconds += Bench::MedianMilliseconds(runs, tapAll) / static_cast<double>(registers.size());
  }
  Bench::Report("of 1,024 taps, answered by the shop", answered / static_cast<double>(runs * registers.size()), "");
  Bench::Report("finding what 1,024 taps on the shop are for", milliseconds, "ms", 5);
});

}  // namespace
}  // namespace sorvane
