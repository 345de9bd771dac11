/*
 * Runs the registered benchmarks one after another and prints their figures. Each `Benchmark`
 * constant enters itself in a map by name as the program starts; `main` walks that map, keeps the
 * names given on the command line, or all if there are none, and has each measured in a child
 * process with a scratch home. The exit status reports logged errors, exceptions and crashes; a
 * missed goal is only printed.
 */
#include "bench/Benchmark.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "drive/ChildProcess.h"
#include "drive/TemporaryFolder.h"
#include "engine/base/Log.h"

namespace sorvane {
namespace {

// The map is built on first use, because constructors in other source files fill it and their
// order is not fixed. Benchmarks run in the order of their names.
std::map<std::string, const Benchmark*>& Benchmarks() {
  static std::map<std::string, const Benchmark*> benchmarks;
  return benchmarks;
}

/// Enough decimal places to tell a small figure from nothing, and none for a large one.
int PlacesFor(double value) {
  if (value < 1) return 4;
  return value < 100 ? 3 : 0;
}

int Measure(const Benchmark& benchmark) {
  const TemporaryFolder scratch;
  Bench bench{{.home = scratch.Get() / "home", .data = ShippedData()}};
  fmt::print("{}\n", benchmark.name);
  benchmark.run(bench);
  return Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

// The map keeps a bare pointer, so a `Benchmark` must live until `main` ends. The key comes from
// the member, since the parameter has been moved from.
Benchmark::Benchmark(std::string name, std::function<void(Bench&)> run) : name(std::move(name)), run(std::move(run)) {
  Benchmarks()[this->name] = this;
}

EngineOptions Bench::ForEngine() const {
  return {.dataFolder = options.data, .homeFolder = options.home, .seed = options.seed, .now = options.now};
}

void Bench::UseHome(std::string_view fixture) const { CopyFolder(Fixture(fixture), options.home); }

// Call it before making a `Driver` or an engine, which take the data folder from the options.
void Bench::UseCopyOfData() {
  options.data = options.home.parent_path() / "data";
  CopyFolder(ShippedData(), options.data);
}

// Only a value above the goal is missed, so a goal of 0 is met by exactly 0.
void Bench::Report(std::string_view what, double value, std::string_view unit, double goal) {
  fmt::print("  {:58} {:>10.{}f} {:9} goal {:<8g}{}\n", what, value, PlacesFor(value), unit, goal,
             value > goal ? " MISSED" : "");
}

void Bench::Report(std::string_view what, double value, std::string_view unit) {
  fmt::print("  {:58} {:>10.{}f} {}\n", what, value, PlacesFor(value), unit);
}

double Bench::Milliseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Bench::MedianMilliseconds(int runs, const std::function<void()>& work) {
  std::vector<double> samples(runs);
  std::ranges::generate(samples, [&] { return Milliseconds(work); });
  return Percentile(samples, 0.5);
}

}  // namespace sorvane

int main(int argc, char** argv) {
  const std::vector<std::string> wanted(argv + 1, argv + argc);
  int status = EXIT_SUCCESS;
  for (const auto& entry : sorvane::Benchmarks()) {
    if (!wanted.empty() && std::ranges::find(wanted, entry.first) == wanted.end()) continue;
    // One failure marks the whole run, but the rest still go on.
    status |= sorvane::RunInChildProcess([&] { return sorvane::Measure(*entry.second); });
  }
  return status;
}
