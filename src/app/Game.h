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

  /// data/ of the tree that this program was built in.
  static Path DefaultDataFolder();
  /// $XDG_DATA_HOME/sorvane, else $HOME/.local/share/sorvane; only an absolute path counts. Empty when neither gives
  /// one: the game never keeps the player's files in whatever folder it was started from unless she names it.
  static Path DefaultHomeFolder();

 private:
  Engine engine;
  std::string mainScene;
};

}  // namespace sorvane
