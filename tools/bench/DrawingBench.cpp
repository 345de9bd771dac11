// What drawing costs in time and memory.

#include <SDL2/SDL.h>

#include <cstdlib>
#include <utility>

#include "bench/BareLoop.h"
#include "bench/Benchmark.h"
#include "engine/platform/Screen.h"

namespace sorvane {
namespace {

constexpr int pictures = 41;

/// Past the opening flight of the camera.
void Settle(Driver& driver) {
  driver.FinishLoading();
  driver.Wait(5);
  driver.GetEngine().RunFrame(true);
}

/// The frame's work as a plain loop does it: the casters whose shadows were copied from a kept map are drawn again.
RenderStats AllDrawn(RenderStats work) {
  work.shadowTriangles += std::exchange(work.keptShadowTriangles, 0);
  work.draws += std::exchange(work.keptShadowDraws, 0);
  return work;
}

/// They take turns, so that whatever else the machine does slows all alike.
void CompareWithBareLoops(Driver& driver, BareLoops& loops) {
  const RenderStats work = RenderStats::Last();
  loops.Prepare({AllDrawn(work), work}, Screen::Width(), Screen::Height());
  std::vector<double> gameMs;
  std::vector<double> bareMs;
  std::vector<double> bareOfDrawnMs;
  for (int picture = 0; picture < pictures; ++picture) {
    driver.GetEngine().RunFrame(true);
    gameMs.push_back(driver.GetEngine().LastTiming().drawMs);
    const auto [whole, ofDrawn] = loops.Draw();
    bareMs.push_back(whole);
    bareOfDrawnMs.push_back(ofDrawn);
  }
  const double frame = Percentile(gameMs, 0.5);
  Bench::Report("a drawn frame at 1280x720", frame, "ms", 1.5 * Percentile(bareMs, 0.5));
  Bench::Report("the same, against a bare OpenGL loop", frame / Percentile(bareMs, 0.5), "times", 1.5);
  Bench::Report("shadow casters copied from the kept map", work.keptShadowTriangles, "triangles");
  Bench::Report("the same, against a bare loop of what was drawn again", frame / Percentile(bareOfDrawnMs, 0.5),
                "times", 1.5);
}

void MeasureDrawing(Driver& driver, BareLoops& loops) {
  driver.DrawEveryFrame(true);
  driver.Frames(pictures);
  Bench::Report("peak memory", PeakMegabytes(), "MB", 250);
  CompareWithBareLoops(driver, loops);
}

const Benchmark newShop("drawing", [](Bench& bench) {
  BareLoops loops;
  Driver driver(bench.options);
  driver.RunScript("until shown Tutorial/Wellcome 8\nwait 1\ntap Wellcome/Card/GoOn");
  Settle(driver);
  Bench::Report("triangles in view of the starting shop", RenderStats::Last().triangles, "", 50'000);
  MeasureDrawing(driver, loops);
});

const Benchmark fullShop("full-drawing", [](Bench& bench) {
  bench.UseHome("full-shop");
  BareLoops loops;
  Driver driver(bench.options);
  Settle(driver);
  MeasureDrawing(driver, loops);
});

/// Counts the draws of a second of real time, and ends the game.
class DrawCounter final : public Host {
 public:
  bool Call(std::string_view /*method*/, const std::vector<HostArgument>& /*arguments*/) override { return true; }
  void Tick() override {
    draws += std::exchange(RenderStats::Last(), {}).draws;
    if (++frames == 60) Engine::RequestQuit();
  }

  int frames = 0;
  int draws = 0;
};

const Benchmark minimised("minimised", [](Bench& bench) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const auto counter = std::make_shared<DrawCounter>();
  GameOptions options{.engine = bench.ForEngine(), .host = counter};
  options.engine.window = true;
  Game game(options);
  SDL_HideWindow(SDL_GL_GetCurrentWindow());  // With no desktop there is nobody to minimise it.
  game.GetEngine().Run();
  Bench::Report("draws in a second while the window is not shown", counter->draws, "", 0);
});

}  // namespace
}  // namespace sorvane
