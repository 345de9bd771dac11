// What a frame costs in the full shop, with all its customers in.

#include "bench/Benchmark.h"
#include "core/SC.h"
#include "engine/render/RenderStats.h"
#include "interface/camera/CameraManager.h"
#include "simulation/customers/CustomersManager.h"
#include "world/building/Floor.h"
#include "world/building/House.h"

namespace sorvane {
namespace {

constexpr float measuredSeconds = 120;

/// Lets customers in faster than the shop would, so that it stays at its limit.
void RunCrowded(Driver& driver, float seconds) {
  CustomersManager& shop = *SC::customersManger;
  for (float elapsed = 0; elapsed < seconds; elapsed += 0.5F) {
    if (std::ssize(shop.createdCustomers) + 1 < shop.maxCustomersInSorvane) shop.CreateCustomer(0);
    driver.Wait(0.5F);
  }
}

std::vector<double> LogicTimes(Driver& driver) {
  RunCrowded(driver, 60);
  driver.Stats() = {};
  RunCrowded(driver, measuredSeconds);
  return driver.Stats().logicMs;
}

const Benchmark fullShop("full-shop", [](Bench& bench) {
  bench.UseHome("full-shop");
  Driver driver(bench.options);
  driver.FinishLoading();

  const std::vector<double> logic = LogicTimes(driver);
  Bench::Report("customers in the full shop", static_cast<double>(SC::customersManger->createdCustomers.size()), "", 20);
  Bench::Report("logic of a frame, median", Percentile(logic, 0.5), "ms", 0.5);
  Bench::Report("logic of a frame, 99th percentile", Percentile(logic, 0.99), "ms", 2);

  driver.RunScript("wheel -30\nwait 3");
  SC::cameraManager->SetPositionToFocus({115, 0, 50});
  RunCrowded(driver, 3);
  driver.GetEngine().RunFrame(true);
  Bench::Report("draws at the widest zoom", RenderStats::Last().draws, "", 700);
  Bench::Report("triangles at the widest zoom", RenderStats::Last().triangles, "", 150'000);
});

}  // namespace
}  // namespace sorvane
