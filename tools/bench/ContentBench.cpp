/*
 * Measures the game's content: the time to build the shop scene, the size of the data folder, the
 * triangles that the street adds to the opening view, and the time to remake the catalogue's
 * thumbnails. Each of the three functions makes its own engine or driver and is enlisted by a
 * constant at the end.
 */
#include <filesystem>

#include "Benchmark.h"
#include "authoring/editor/MaterialGenerator.h"
#include "content/scenes/ShopScene.h"
#include "engine/render/RenderStats.h"
#include "engine/scene/Scene.h"

namespace sorvane {
namespace {

double MegabytesIn(const Path& folder) {
  std::uintmax_t bytes = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) bytes += entry.file_size();
  }
  return static_cast<double>(bytes) / (1 << 20);
}

/// The first build in a process, as a player meets it: nothing is cached yet.
void MeasureContent(Bench& bench) {
  const Engine engine(bench.ForEngine());
  double milliseconds = 0;
  // The clock runs inside the builder, so the figure leaves out whatever else `Load` does.
  Scene::Register("Measured",
                  [&](SceneBuilder& scene) { milliseconds = Bench::Milliseconds([&] { BuildShopScene(scene); }); });
  Scene::Load("Measured");
  Bench::Report("building the shop scene's content", milliseconds, "ms", 500);
  Bench::Report("size of data/", MegabytesIn(bench.options.data), "MB", 30);
}

/// In the view that the game opens on.
void MeasureStreet(Bench& bench) {
  Driver driver(bench.options);
  driver.FinishLoading();
  driver.Wait(4);
  const auto triangles = [&] {
    driver.GetEngine().RunFrame(true);
    return RenderStats::Last().triangles;
  };
  // The street's share is a difference of two frames, so this one must be counted before the
  // street is switched off: 60,000 with it and 48,000 without give 12,000.
  const int withStreet = triangles();
  Scene::Find("3DScene/Street")->SetActive(false);
  Bench::Report("the street in view", withStreet - triangles(), "triangles", 15000);
}

void MeasureThumbnails(Bench& bench) {
  // Remaking writes thumbnails, so it works on a copy and leaves the shipped data alone.
  bench.UseCopyOfData();
  bench.options.scene = "catalogue";
  Driver driver(bench.options);
  driver.Frames(2);
  const Ref<MaterialGenerator> editor = Scene::FindFirst<MaterialGenerator>();
  // The editor works across frames, so they are run until it is done and their time counts too.
  const double milliseconds = Bench::Milliseconds([&] {
    editor->RemakeAllThumbs();
    while (editor->RemakingThumbs()) driver.Frames(1);
  });
  if (editor->Failed()) throw DriveFailure("The thumbnails could not be written.");
  Bench::Report("thumbnails of the whole catalogue", milliseconds / 1000, "s", 30);
}

const Benchmark content("content", MeasureContent);
const Benchmark street("street", MeasureStreet);
const Benchmark thumbnails("thumbnails", MeasureThumbnails);

}  // namespace
}  // namespace sorvane
