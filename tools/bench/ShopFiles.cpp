// How long the player waits for her shop to open, and for it to be saved.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>

#include "bench/Benchmark.h"
#include "core/SC.h"
#include "core/SaveManager.h"
#include "engine/render/RenderStats.h"

namespace sorvane {
namespace {

/// What passes before `main`: the system loads the program and its libraries.
double LaunchMilliseconds() {
  std::string program = std::filesystem::read_symlink("/proc/self/exe");
  std::string noBenchmark = "-";
  return Bench::MedianMilliseconds(3, [&] {
    const std::array<char*, 3> arguments = {program.data(), noBenchmark.data(), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) == 0)
      waitpid(child, nullptr, 0);
  });
}

/// Ends the game once the shop has been on the screen: the loading scene casts no shadows.
class FirstPictureWatch final : public Host {
 public:
  bool Call(std::string_view /*method*/, const std::vector<HostArgument>& /*arguments*/) override { return true; }
  void Tick() override {
    if (seenAt || RenderStats::Last().shadowTriangles == 0) return;
    seenAt = std::chrono::steady_clock::now();
    Engine::RequestQuit();
  }

  std::optional<std::chrono::steady_clock::time_point> seenAt;
};

/// As for a player: a window opens and the loading scene is drawn, while the shop is built behind it.
void MeasureStart(const Bench& bench, std::string_view what) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const auto watch = std::make_shared<FirstPictureWatch>();
  GameOptions options{.engine = bench.ForEngine(), .host = watch};
  options.engine.window = true;

  const auto start = std::chrono::steady_clock::now();
  Game(options).GetEngine().Run();
  const std::chrono::duration<double, std::milli> taken = watch->seenAt.value() - start;
  Bench::Report(what, LaunchMilliseconds() + taken.count(), "ms", 600);
}

const Benchmark start("start",
                      [](Bench& bench) { MeasureStart(bench, "process start to the new shop's first frame"); });

const Benchmark fullStart("full-start", [](Bench& bench) {
  bench.UseHome("full-shop");
  MeasureStart(bench, "process start to the full shop's first frame");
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
