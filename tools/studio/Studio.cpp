/*
 * Runs one named job from the command line. Jobs put themselves into a shared map while the
 * program's constants are constructed, so the map is full when main looks up its first argument.
 * RunJob then starts an engine with a temporary home folder and a fixed seed, and hands the job
 * the arguments after its name.
 */
#include "studio/Studio.h"

#include <fmt/format.h>

#include <map>

#include "content/Scenes.h"
#include "drive/TemporaryFolder.h"
#include "engine/base/Log.h"
#include "engine/platform/Screen.h"

namespace sorvane {
namespace {

// Being local, the map is made at its first use, so it exists for whichever source file's
// constants happen to be constructed first.
std::map<std::string, const StudioJob*>& Jobs() {
  static std::map<std::string, const StudioJob*> jobs;
  return jobs;
}

int RunJob(const StudioJob& job, std::vector<std::string> arguments) {
  const TemporaryFolder home;
  Engine engine({.dataFolder = ShippedData(), .homeFolder = home.Get(), .seed = 1});
  RegisterScenes();
  Studio studio{engine, std::move(arguments)};
  job.run(studio);
  // A job that logged errors without throwing still fails.
  return Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

StudioJob::StudioJob(std::string name, std::string purpose, std::function<void(Studio&)> run)
    : name(std::move(name)), purpose(std::move(purpose)), run(std::move(run)) {
  Jobs()[this->name] = this;
}

TexturePtr Studio::Shoot(int width, int height) const {
  Screen::Resize(width, height);
  engine.RunFrame();
  return Screen::ReadPixels(0, 0, width, height);
}

void Studio::Save(const Texture& picture, const Path& file) {
  if (!Files::Write(file, picture.ToPng())) throw std::runtime_error("a picture could not be written");
}

}  // namespace sorvane

int main(int argc, char** argv) try {
  const auto& jobs = sorvane::Jobs();
  if (argc > 1 && jobs.contains(argv[1])) return sorvane::RunJob(*jobs.at(argv[1]), {argv + 2, argv + argc});

  fmt::print("usage: studio JOB [ARGUMENT...]\n");
  for (const auto& [name, job] : jobs) fmt::print("  {:20} {}\n", name, job->purpose);
  return EXIT_FAILURE;
} catch (const std::exception& failure) {
  std::fprintf(stderr, "studio: %s\n", failure.what());
  return EXIT_FAILURE;
}
