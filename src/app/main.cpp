/*
 * Reads the command line and runs either one of the game's programs or the publishing of orders.
 * Play fills in the options, refuses to go on without a home folder, and then hands over to
 * Publish or to a Game. What is thrown on the way ends in main as one line on the error stream and
 * a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/Game.h"
#include "designer/model/export/Orders.h"
#include "engine/base/Log.h"
#include "engine/platform/SaveState.h"
#include "engine/platform/Web.h"

using namespace sorvane;

namespace {

int Publish(const EngineOptions& options) {
  // Not used by name, but it lives until the function returns, so the orders are published while
  // an engine is up.
  const Engine engine(options);
  Kestrova::Orders::Publish();
  std::cout << "Your dresses are in the shop.\n";
  return EXIT_SUCCESS;
}

int Play(int argc, char** argv) {
  GameOptions options{
      .engine = {.dataFolder = Game::DefaultDataFolder(), .homeFolder = Game::DefaultHomeFolder(), .width = 0}};
  // Stays empty unless --size is given, and the zero width above then selects the program's own
  // size.
  std::vector<int> size;

  CLI::App app("Sorvane: run a fashion shop, and design its dresses.", "sorvane");
  app.add_option("program", options.program, "What to start")
      ->check(CLI::IsMember({"shop", "designer", "catalogue", "thumbnails", "publish"}))
      ->capture_default_str();
  app.add_option("--home", options.engine.homeFolder, "Where saves, settings and the log are kept")
      ->capture_default_str();
  app.add_option("--data", options.engine.dataFolder, "Where the game's data is")->capture_default_str();
  // 1920x1080 is split at the x into 1920 and 1080, and each number must lie within the range.
  app.add_option("--size", size, "The window's size, as 1920x1080")
      ->delimiter('x')
      ->expected(2)
      ->check(CLI::Range(320, 8192));
  // The macro returns from Play by itself after --help or a mistake in the arguments.
  CLI11_PARSE(app, argc, argv);
  if (options.engine.homeFolder.empty()) {
    std::cerr << "sorvane: "
              << (app.count("--home") > 0 ? "--home names no folder (--home . is the current one)"
                                          : "There is no folder to keep your games in: HOME is not an absolute path; "
                                            "name one with --home")
              << '\n';
    return static_cast<int>(CLI::ExitCodes::ValidationError);
  }

  if (options.program == "publish") return Publish(options.engine);
  if (!size.empty()) {
    options.engine.width = size[0];
    options.engine.height = size[1];
  }
  options.engine.window = options.engine.sound = options.program != "thumbnails";

  Web::Connect();
  Game game(options);
  game.GetEngine().Run();
  if (const std::optional<Files::WriteFailure> failure = SaveState::Failing()) {
    std::cerr << "sorvane: " << SaveState::Line(*failure) << '\n';
    return EXIT_FAILURE;
  }
  // With a window, logged errors do not change the exit code. The thumbnails run has none, so a
  // single logged error makes it fail for the script that called it.
  return options.engine.window || Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Play(argc, argv);
  } catch (const std::exception& failure) {
    std::cerr << "sorvane: " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
