/*
 * Condenses the gathered frame timings into one line, together with render counts, the node count
 * and memory, which are read at the moment of the call.
 */
#include "drive/FrameStats.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include "engine/render/RenderStats.h"
#include "engine/scene/Node.h"

namespace sorvane {
namespace {

// Scans word by word for the field name and takes the number after it, which the system gives in
// kilobytes. Answers 0 if the file or the field is missing.
double StatusMegabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (double kilobytes = 0; word == field && status >> kilobytes) return kilobytes / 1024;
  }
  return 0;
}

}  // namespace

std::string FrameStats::Summary() const {
  return fmt::format(
      "frames={} logic_ms_p50={:.3f} logic_ms_p99={:.3f} draw_ms_p50={:.2f} draws={} triangles={} nodes={} "
      "rss_mb={:.0f}",
      logicMs.size(), Percentile(logicMs, 0.5), Percentile(logicMs, 0.99), Percentile(drawMs, 0.5),
      RenderStats::Last().draws, RenderStats::Last().triangles, Node::Count(), ResidentMegabytes());
}

double Percentile(std::vector<double> samples, double share) {
  if (samples.empty()) return 0;
  // Of 5 samples, a share of 0.5 picks index 2, the third smallest. The samples are a copy,
  // because nth_element reorders them.
  const auto place = samples.begin() + RoundToInt(share * static_cast<double>(samples.size() - 1));
  std::ranges::nth_element(samples, place);
  return *place;
}

double ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }
double PeakMegabytes() { return StatusMegabytes("VmHWM:"); }

}  // namespace sorvane
