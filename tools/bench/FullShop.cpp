// What a frame costs in the full shop, with all its customers in.

#include <utility>

#include "bench/Benchmark.h"
#include "core/SC.h"
#include "engine/platform/Xml.h"
#include "engine/render/RenderStats.h"
#include "interface/camera/CameraManager.h"
#include "simulation/customers/CustomersManager.h"

namespace sorvane {
namespace {

constexpr float measuredSeconds = 120;
constexpr float checkEvery = 0.5F;

/// Lets customers in faster than the shop would, so that it stays at its limit. Meanwhile the shop lets nobody in of
/// its own accord, since with two on their way at once the second would take it past its limit.
void RunCrowded(Driver& driver, float seconds) {
  CustomersManager& shop = *SC::customersManger;
  const int limit = std::exchange(shop.maxCustomersInSorvane, 0);
  for (float elapsed = 0; elapsed < seconds; elapsed += checkEvery) {
    if (!shop.Spawning() && std::ssize(shop.createdCustomers) < limit) shop.CreateCustomer(0);
    driver.Wait(checkEvery);
  }
  shop.maxCustomersInSorvane = limit;
}

std::vector<double> LogicTimes(Driver& driver, float seconds = measuredSeconds) {
  RunCrowded(driver, 60);
  driver.Stats() = {};
  RunCrowded(driver, seconds);
  return driver.Stats().logicMs;
}

/// The building has no room for them side by side, so the copies of each floor element share its place.
void MultiplyFurniture(const Path& file, int times) {
  constexpr int idsPerCopy = 1000;
  XmlElement shop = XmlElement::Parse(Files::Read(file).value());
  XmlElement& storey = shop.children.back();
  std::vector<XmlElement>& elements = std::ranges::find(storey.children, "HouseElements", &XmlElement::name)->children;
  const std::size_t originals = elements.size();
  const std::size_t onWalls = storey.Child("WallElements").children.size();

  for (std::size_t index = originals; index + onWalls < (originals + onWalls) * times; ++index) {
    XmlElement copy = elements[index % originals];
    copy.Set("id", copy.Int("id") + idsPerCopy * static_cast<int>(index / originals));
    std::erase_if(copy.children, [](const XmlElement& child) { return child.name == "IdsOfUpperElements"; });
    elements.push_back(std::move(copy));
  }
  if (!Files::Write(file, shop.ToDocument())) throw std::runtime_error("the larger shop could not be written");
}

double MedianLogic(const Bench& bench, int times) {
  std::filesystem::remove_all(bench.options.home);
  bench.UseHome("full-shop");
  MultiplyFurniture(bench.options.home / "SAVED_DESIGNS/House_01.xml", times);
  Driver driver(bench.options);
  driver.FinishLoading();
  SC::customersManger->maxCustomersInSorvane *= times;
  return Percentile(LogicTimes(driver, measuredSeconds / 2), 0.5);
}

/// The machine's pace drifts over the minutes that this takes, and a slower spell would weigh on one of the two alone:
/// they are measured in turn, a round at a time, each round in the other order, and the median round is taken.
const Benchmark scaling("four-shops", [](Bench& bench) {
  constexpr int rounds = 3;
  std::vector<double> ratios;
  for (int round = 0; round < rounds; ++round) {
    const bool singleFirst = round % 2 == 0;
    const double first = MedianLogic(bench, singleFirst ? 1 : 4);
    const double second = MedianLogic(bench, singleFirst ? 4 : 1);
    ratios.push_back(singleFirst ? second / first : first / second);
  }
  Bench::Report("cost of four times the elements and customers", Percentile(ratios, 0.5), "times", 4.5);
});

const Benchmark fullShop("full-shop", [](Bench& bench) {
  bench.UseHome("full-shop");
  Driver driver(bench.options);
  driver.FinishLoading();

  const std::vector<double> logic = LogicTimes(driver);
  Bench::Report("customers in the full shop", static_cast<double>(SC::customersManger->createdCustomers.size()), "",
                20);
  Bench::Report("logic of a frame, median", Percentile(logic, 0.5), "ms", 0.5);
  Bench::Report("logic of a frame, 99th percentile", Percentile(logic, 0.99), "ms", 2);

  driver.RunScript("wheel -30\nwait 3");
  SC::cameraManager->SetPositionToFocus({115, 0, 50});
  RenderStats most;
  for (int sample = 0; sample < 10; ++sample) {
    RunCrowded(driver, 3);
    driver.GetEngine().RunFrame(true);
    most.draws = std::max(most.draws, RenderStats::Last().draws);
    most.triangles = std::max(most.triangles, RenderStats::Last().triangles);
  }
  Bench::Report("draws at the widest zoom, at most", most.draws, "", 700);
  Bench::Report("triangles at the widest zoom, at most", most.triangles, "", 150'000);
});

}  // namespace
}  // namespace sorvane
