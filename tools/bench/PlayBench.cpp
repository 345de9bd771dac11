// What the game holds after a long spell of random play.

#include "bench/Benchmark.h"
#include "drive/Monkey.h"

namespace sorvane {
namespace {

constexpr int actions = 3000;
constexpr int seed = 3;

/// Plays at random, then draws what is left open, as a screen would.
void PlayAtRandom(Driver& driver) {
  RunMonkey(driver, actions);
  driver.DrawEveryFrame(true);
  driver.Frames(10);
  Bench::Report("peak memory after 3,000 random actions", PeakMegabytes(), "MB", 250);
}

const Benchmark shop("random-play", [](Bench& bench) {
  bench.UseHome("full-shop");
  bench.options.seed = seed;
  Driver driver(bench.options);
  driver.FinishLoading();
  driver.Wait(6);
  PlayAtRandom(driver);
});

const Benchmark designer("designer-random-play", [](Bench& bench) {
  bench.options.scene = "designer";
  bench.options.seed = seed;
  bench.UseCopyOfData();
  Driver driver(bench.options);
  driver.RunScript("until shown NewDesign 10\nwait 1.5");
  PlayAtRandom(driver);
});

}  // namespace
}  // namespace sorvane
