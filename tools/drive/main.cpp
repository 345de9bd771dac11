/*
 * Reads a script line by line and runs it in one child process for each life of the game. Play
 * starts the lives, Live runs commands until the input ends, a command fails or `restart` comes,
 * and a Progress in shared memory carries the state back to the parent. The script's descriptor is
 * opened once and serves every life.
 */
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/mman.h>

#include <CLI/CLI.hpp>

#include "drive/Arguments.h"
#include "drive/ChildProcess.h"
#include "drive/Driver.h"
#include "engine/base/Log.h"
#include "engine/platform/Descriptor.h"

using namespace sorvane;

namespace {

/// Each life of the game, from a start to a `restart`, is a process of its own. This is what they hand on.
struct Progress {
  // Counts on across restarts, so that a failure names the line in the whole script.
  int line = 0;
  Moment now;
  bool restarts = false;
};

/// Unbuffered, so that the next life reads on from the right place.
std::optional<std::string> ReadLine(int input) {
  std::string line;
  for (char character = 0; read(input, &character, 1) == 1; line += character) {
    if (character == '\n') return line;
  }
  // A last line without a line break still counts. An empty line comes back as an empty string,
  // which is not the end.
  return line.empty() ? std::nullopt : std::optional(line);
}

void FailOnErrors() {
  if (Log::ErrorCount() > 0) throw DriveFailure("the game logged an error");
}

int Live(const DriveOptions& options, int input, Progress& progress) {
  // Stands in the message for a failure that comes before the first line is read.
  std::string command = "the start";
  try {
    std::optional<Driver> driver(options);
    while (const std::optional<std::string> line = ReadLine(input)) {
      ++progress.line;
      command = *line;
      if (Arguments arguments(command); !arguments.Empty() && arguments.Word() == "restart") {
        // The next life starts at the game's present time plus the given seconds, rounded to whole
        // ones.
        progress.now = Clock::Now() + std::chrono::seconds(RoundToInt(arguments.Number()));
        progress.restarts = true;
        break;
      }
      fmt::print("{}", driver->Run(command));
      std::fflush(stdout);
      FailOnErrors();
    }
    // The driver is torn down before the last check, so that errors logged while it shuts down
    // fail the run too.
    driver.reset();
    FailOnErrors();
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    throw DriveFailure(fmt::format("drive: line {}: {}: {}", progress.line, command, failure.what()));
  }
}

int Play(DriveOptions options, int input) {
  // A shared mapping, because a child's writes to ordinary memory would not reach the parent.
  void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  Progress& progress = *std::construct_at(static_cast<Progress*>(shared));
  while (RunInChildProcess([&] { return Live(options, input, progress); }) == EXIT_SUCCESS) {
    // Reads the flag and clears it at once; left set, it would start another life after the input
    // had ended.
    if (!std::exchange(progress.restarts, false)) return EXIT_SUCCESS;
    options.now = progress.now;
    // The settings were stored by the first life. Storing them again would undo what the game has
    // changed since.
    options.settings.clear();
    ++options.seed;
  }
  return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) try {
  DriveOptions options{.data = Game::DefaultDataFolder()};
  // "800x600" fills these with 800 and 600. Left at zero, they ask for the scene's own size.
  std::vector<int> size{0, 0};
  std::string now = Clock::Format(options.now);
  std::string script;

  CLI::App app("Plays Sorvane from a script, with no display. docs/DRIVE.md lists the commands.", "drive");
  app.add_option("--home", options.home, "The persistent data folder")->required();
  app.add_option("--scene", options.scene)->check(CLI::IsMember({"shop", "designer", "catalogue", "thumbnails"}));
  app.add_option("--data", options.data, "The application data folder");
  app.add_option("--size", size, "WxH")->delimiter('x')->expected(2)->allow_extra_args(false);
  app.add_option("--seed", options.seed);
  app.add_option("--now", now)->capture_default_str()->check([](const std::string& text) {
    return Clock::Parse(text) ? "" : "not a moment";
  });
  app.add_option("--set", options.settings, "KEY=VALUE, stored before the start")->allow_extra_args(false);
  app.add_option("script", script, "Else standard input")->check(CLI::ExistingFile);
  CLI11_PARSE(app, argc, argv);

  options.width = size[0];
  options.height = size[1];
  options.now = Clock::Parse(now).value_or(options.now);
  const Descriptor input(script.empty() ? dup(STDIN_FILENO) : open(script.c_str(), O_RDONLY));
  return Play(options, input.Number());
} catch (const std::exception& failure) {
  std::fputs(failure.what(), stderr);
  return EXIT_FAILURE;
}
