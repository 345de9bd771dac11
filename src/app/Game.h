#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/platform/Host.h"

namespace sorvane {

struct GameOptions {
  /// "shop", "designer", "catalogue" or "thumbnails".
  std::string program = "shop";

  /// A zero width takes the program's own window size.
  EngineOptions engine;

  /// In place of the desktop's host.
  std::shared_ptr<Host> host;

  /// Runs when the settings are loaded, before the first scene is.
  std::function<void()> beforeFirstScene;
};

/// The engine with the game's scenes and its host, standing at the first scene of one of the programs.
class Game {
 public:
  explicit Game(const GameOptions& options);

  Engine& GetEngine() { return engine; }

  /// Whether the scene that the program is about has arrived.
  bool Loaded() const;

  /// data/ of the tree that this program was built in, and $XDG_DATA_HOME/sorvane.
  static Path DefaultDataFolder();
  static Path DefaultHomeFolder();

 private:
  Engine engine;
  std::string mainScene;
};

}  // namespace sorvane
