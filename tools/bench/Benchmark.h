#pragma once

#include <functional>
#include <string>

#include "drive/Driver.h"

namespace sorvane {

/// What a benchmark works with. Each runs in a process of its own.
struct Bench {
  /// With the shipped data and an empty home.
  DriveOptions options;

  EngineOptions ForEngine() const;

  /// Fills the home from a folder of tests/fixtures, or makes the data a copy that may be changed.
  void UseHome(std::string_view fixture) const;
  void UseCopyOfData();

  /// Prints one figure beside the most it should be.
  static void Report(std::string_view what, double value, std::string_view unit, double goal);
  static void Report(std::string_view what, double value, std::string_view unit);  ///< A figure with no goal.

  static double Milliseconds(const std::function<void()>& work);
  static double MedianMilliseconds(int runs, const std::function<void()>& work);
};

/// Enlists itself by being a constant of its source file. `bench [NAME...]` runs all of them, or those named.
struct Benchmark {
  Benchmark(std::string name, std::function<void(Bench&)> run);

  std::string name;
  std::function<void(Bench&)> run;
};

}  // namespace sorvane
