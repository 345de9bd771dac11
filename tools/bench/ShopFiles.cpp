// How long the player waits for her shop to open, and for it to be saved.

#include <filesystem>

#include "bench/Benchmark.h"
#include "core/SC.h"
#include "core/SaveManager.h"

namespace sorvane {
namespace {

void MeasureStart(const Bench& bench, std::string_view what) {
  std::optional<Driver> driver;
  const double milliseconds = Bench::Milliseconds([&] {
    driver.emplace(bench.options);
    driver->FinishLoading();
    driver->GetEngine().RunFrame(true);
  });
  Bench::Report(what, milliseconds, "ms", 600);
}

const Benchmark start("start", [](Bench& bench) { MeasureStart(bench, "start to the new shop's first frame"); });

const Benchmark fullStart("full-start", [](Bench& bench) {
  bench.UseHome("full-shop");
  MeasureStart(bench, "start to the full shop's first frame");
});

const Benchmark save("save", [](Bench& bench) {
  constexpr int runs = 41;
  bench.UseHome("full-shop");
  Driver driver(bench.options);
  driver.FinishLoading();
  const auto compose = [] {
    SaveManager::HouseDocument().ToDocument();
    SaveManager::QuestsDocument().ToDocument();
  };
  Bench::Report("logic of saving the full shop", Bench::MedianMilliseconds(runs, compose), "ms", 5);
  Bench::Report("the same, synced to disk", Bench::MedianMilliseconds(runs, [] { SC::saveManager->SaveAll(); }), "ms",
                50);
});

}  // namespace
}  // namespace sorvane
