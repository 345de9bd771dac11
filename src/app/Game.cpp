/*
 * Turns a program's name into a running engine that stands at that program's first scene. A table
 * holds the window title, sizes and scenes of each program, and the constructor draws on it for
 * the engine's options, the font check and the scene to load. The engine comes up first, then the
 * host and the scenes are put in place, and the first scene loads last, after the caller's hook.
 */
#include "app/Game.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "content/Scenes.h"
#include "content/panels/HostCards.h"
#include "engine/scene/Scene.h"
#include "engine/text/Font.h"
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
  bool writes = true;  ///< Shows texts.
};

constexpr std::array programs = {
    Program{"shop", "Sorvane", "Loading", "House_01"},
    Program{"designer", "Sorvane Dress Designer", "DesignerLoading", "MainSceneKV", 540, 960, 432, 768},
    Program{"catalogue", "Sorvane Catalogue", "MaterialGenerator", "MaterialGenerator"},
    Program{"thumbnails", "Sorvane Thumbnails", "ThumbGenerator", "ThumbGenerator", 1280, 720, 1024, 576, false},
};

// Throws for a name outside the table. "publish" is such a name, which is why the command line
// deals with it before a Game is made.
const Program& ProgramNamed(std::string_view name) {
  const auto* found = std::ranges::find(programs, name, &Program::name);
  if (found == programs.end()) throw FatalError(fmt::format("There is no program called {}.", name));
  return *found;
}

EngineOptions Completed(EngineOptions options, const Program& program) {
  options.title = program.title;
  options.smallestWidth = program.smallestWidth;
  options.smallestHeight = program.smallestHeight;
  // A zero width replaces the height too. The designer then gets 540 by 960, while a given 800 by
  // 600 stays as it is.
  if (options.width == 0) {
    options.width = program.width;
    options.height = program.height;
  }
  return options;
}

/// Rather than a game whose every text is blank.
void RequireFonts() {
  if (!Font::AnyInstalled()) {
    throw FatalError("No font is installed: the game has nothing to write its texts with");
  }
}

Path FromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  // An unset variable becomes an empty path, which is not absolute, so the caller moves on to its
  // next choice.
  return value ? value : "";
}

}  // namespace

// An unknown program throws while the arguments of the engine are worked out, so no engine is
// started for it.
Game::Game(const GameOptions& options)
    : engine(Completed(options.engine, ProgramNamed(options.program))),
      mainScene(ProgramNamed(options.program).mainScene) {
  // Thumbnails are made without texts, so that program also starts where no font is installed.
  if (ProgramNamed(options.program).writes) RequireFonts();
  Host::Install(options.host ? options.host
                             : std::make_shared<DesktopHost>(ShowVideoCard, AskToLeave, TellWherePictureIs));
  RegisterScenes();
  if (options.beforeFirstScene) options.beforeFirstScene();
  Scene::Load(ProgramNamed(options.program).firstScene);
}

bool Game::Loaded() const { return Scene::ActiveName() == mainScene; }

// The programs stand in build/PRESET/.
Path Game::DefaultDataFolder() {
  // Three steps up drop the file's name, PRESET and build: /x/build/PRESET/sorvane leads to
  // /x/data.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path() / "data";
}

Path Game::DefaultHomeFolder() {
  const Path data = FromEnvironment("XDG_DATA_HOME");
  if (data.is_absolute()) return data / "sorvane";
  const Path home = FromEnvironment("HOME");
  return home.is_absolute() ? home / ".local/share/sorvane" : Path();
}

}  // namespace sorvane
