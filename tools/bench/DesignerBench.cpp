// How the designer answers a pick, what a frame with many accessories costs, and whether tapping cards leaks.

#include <fmt/format.h>

#include <thread>

#include "bench/Benchmark.h"
#include "designer/DesignerScene.h"
#include "designer/interface/carousel/ScrollItem.h"
#include "designer/model/DesignerGlobals.h"
#include "designer/model/Keys.h"
#include "designer/model/accessories/AccessoriesMenager.h"
#include "drive/Targets.h"

namespace sorvane::Kestrova {
namespace {

constexpr double frameMs = 1000.0 / 60;

// Leaves the pattern cards open, which `PickToPrint` and `TapCards` look up by name. The waits
// give each screen time to come up.
void OpenPatterns(Driver& driver) {
  driver.RunScript(R"(
    until shown NewDesign 10
    wait 1.5
    tap NewDesign
    wait 2
    tap DressMap/Holder/DressBottoms
    wait 2
    tap AddAccessoriesEditMaterial/EditMaterial
    wait 1.5
    tap Ok
    wait 1.5)");
}

/// With frames that take as long as they do on a screen, since the pattern is printed beside them.
double PickToPrint(Driver& driver, int card) {
  // The print is noticed by the cloth's main texture becoming another one, so the old one is kept
  // from before the click. Picking the pattern that the cloth already has might change nothing;
  // the caller never picks the same card twice running.
  const MaterialPtr cloth = GlobalVariables::dress->dressBottom->refToMaterial;
  const TexturePtr before = cloth->GetTexture("_MainTex");
  const double taken = Bench::Milliseconds([&] {
    Targets::Only(fmt::format("DressPart_{}", card))->Get<ScrollItem>()->OnScrollItemClick();
    // Gives up after 60 frames, about a second, which is far over the goal and so shows as a miss.
    for (int frame = 0; frame < 60 && cloth->GetTexture("_MainTex") == before; ++frame) {
      const double busy = Bench::Milliseconds([&] { driver.Frames(1); });
      // A frame that took 5 ms sleeps for the other 11.7. One that took too long gives a negative
      // time, which does not sleep at all.
      std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(frameMs - busy));
    }
  });
  driver.Wait(1.5F);
  return taken;
}

void TapCards(Driver& driver, int taps) {
  for (int tap = 0; tap < taps; ++tap) {
    driver.RunScript(fmt::format("tap DressPart_{}\nwait 0.7", tap % 5));
    // The driver's own samples would pile up and be taken for a leak.
    driver.Stats() = {};
  }
}

// Sets the stones in rings of ten, 36 degrees apart, each ring 0.04 below the last. Stone 23 is in
// row 2 at 828 degrees, which is 108, and at a height of -0.18.
void ScatterRhinestones(int count) {
  for (int index = 0; index < count; ++index) {
    const AccessoryPtr stone =
        Manager<AccessoriesMenager>()->PlaceQuietly(*GlobalVariables::rhinestones.list.front(), Keys::bottoms, false);
    const int row = index / 10;
    const Quat around = FromEuler({0, index * 36, 0});
    stone->refToModel->SetLocalPosition(around * Vec3{0, -0.1F - 0.04F * static_cast<float>(row), 0.17F});
  }
}

const Benchmark designer("designer", [](Bench& bench) {
  bench.options.scene = "designer";
  bench.UseCopyOfData();
  Driver driver(bench.options);
  OpenPatterns(driver);

  std::vector<double> picks;
  for (const int card : {1, 2, 3, 4, 1, 2, 3, 4}) picks.push_back(PickToPrint(driver, card));
  Bench::Report("from a picked pattern to the model, at most", Percentile(picks, 1), "ms", 100);

  // The first taps may fill caches, so memory is only noted after them.
  TapCards(driver, 300);
  const double warm = ResidentMegabytes();
  TapCards(driver, 1000);
  Bench::Report("growth over 1,000 card taps", ResidentMegabytes() - warm, "MB", 1);

  ScatterRhinestones(50);
  driver.Wait(2);
  // Drops the samples from before, so that the figures cover the drags alone.
  driver.Stats() = {};
  for (int turn = 0; turn < 10; ++turn) driver.Drag({100, 500}, {440, 500}, 1);
  const std::vector<double>& logic = driver.Stats().logicMs;
  Bench::Report("logic of a frame with 50 accessories, median", Percentile(logic, 0.5), "ms", 1);
  Bench::Report("logic of a frame with 50 accessories, 99th percentile", Percentile(logic, 0.99), "ms", 1);
});

}  // namespace
}  // namespace sorvane::Kestrova
