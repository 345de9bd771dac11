#include "app/Game.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "content/Scenes.h"
#include "content/panels/HostCards.h"
#include "engine/scene/Scene.h"
#include "host/DesktopHost.h"

namespace sorvane {
namespace {

struct Program {
  std::string_view name;
  std::string_view title;
  std::string_view firstScene;
  std::string_view mainScene;
  int width = 1280;
  int height = 720;
  /// Below this, the smallest texts of the interface would be too small to read.
  int smallestWidth = 1024;
  int smallestHeight = 576;
};

constexpr std::array programs = {
    Program{"shop", "Sorvane", "Loading", "House_01"},
    Program{"designer", "Sorvane Dress Designer", "DesignerLoading", "MainSceneKV", 540, 960, 432, 768},
    Program{"catalogue", "Sorvane Catalogue", "MaterialGenerator", "MaterialGenerator"},
    Program{"thumbnails", "Sorvane Thumbnails", "ThumbGenerator", "ThumbGenerator"},
};

const Program& ProgramNamed(std::string_view name) {
  const auto* found = std::ranges::find(programs, name, &Program::name);
  if (found == programs.end()) throw FatalError(fmt::format("There is no program called {}.", name));
  return *found;
}

EngineOptions Completed(EngineOptions options, const Program& program) {
  options.title = program.title;
  options.smallestWidth = program.smallestWidth;
  options.smallestHeight = program.smallestHeight;
  if (options.width == 0) {
    options.width = program.width;
    options.height = program.height;
  }
  return options;
}

Path FromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

}  // namespace

Game::Game(const GameOptions& options)
    : engine(Completed(options.engine, ProgramNamed(options.program))),
      mainScene(ProgramNamed(options.program).mainScene) {
  Host::Install(options.host ? options.host
                             : std::make_shared<DesktopHost>(ShowVideoCard, AskToLeave, TellWherePictureIs));
  RegisterScenes();
  if (options.beforeFirstScene) options.beforeFirstScene();
  Scene::Load(ProgramNamed(options.program).firstScene);
}

bool Game::Loaded() const { return Scene::ActiveName() == mainScene; }

// The programs stand in build/PRESET/.
Path Game::DefaultDataFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path() / "data";
}

Path Game::DefaultHomeFolder() {
  const Path chosen = FromEnvironment("XDG_DATA_HOME");
  return (chosen.is_absolute() ? chosen : FromEnvironment("HOME") / ".local/share") / "sorvane";
}

}  // namespace sorvane
