// Where the game keeps the player's files when it is started from the command line.

#include <fmt/format.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#include "support/GameTest.h"

namespace sorvane {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::MatchesRegex;

struct Ran {
  int status = 0;
  std::string said;  ///< All that it wrote, errors too.
};

/// Runs the game's program, built beside the tests, from `folder`, with `environment` before it ("HOME=x", say).
Ran RunTheGame(const Path& folder, const std::string& environment, const std::string& arguments) {
  const Path program = fs::read_symlink("/proc/self/exe").parent_path() / "sorvane";
  const std::string command =
      fmt::format("cd '{}' && env -u XDG_DATA_HOME -u HOME {} '{}' --data '{}' {} 2>&1", folder.string(), environment,
                  program.string(), ShippedData().string(), arguments);
  FILE* output = popen(command.c_str(), "r");
  Ran ran;
  char buffer[4096];
  for (std::size_t got = 0; (got = std::fread(buffer, 1, sizeof buffer, output)) > 0;) ran.said.append(buffer, got);
  const int status = pclose(output);
  ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return ran;
}

TEST(HomeOption, AnEmptyHomeOrNoAbsoluteOneFromTheEnvironmentIsRefusedAndTheCurrentFolderIsUsedOnlyWhenNamed) {
  const TemporaryFolder scratch;
  const Path here = scratch.Get() / "started here";
  const Path home = scratch.Get() / "home";
  fs::create_directories(here);
  // A value that the options refuse, for the exit status that they give.
  const int refused = RunTheGame(here, "", "--size 1x1 publish").status;
  ASSERT_NE(refused, 0);
  ASSERT_NE(refused, 1);

  for (const auto& [environment, arguments] : std::initializer_list<std::pair<std::string, std::string>>{
           {fmt::format("HOME='{}'", home.string()), "--home '' publish"},
           {"", "publish"},
           {"HOME=", "publish"},
           {"HOME=relative XDG_DATA_HOME=also/relative", "publish"},
       }) {
    SCOPED_TRACE(environment + " " + arguments);
    const Ran ran = RunTheGame(here, environment, arguments);
    EXPECT_EQ(ran.status, refused);
    EXPECT_THAT(ran.said, MatchesRegex("sorvane: [^\n]*home[^\n]*\n"));
    EXPECT_TRUE(fs::is_empty(here)) << "It wrote in the folder it was started from.";
    EXPECT_FALSE(fs::exists(home));
  }

  // Publishing with nothing designed fails on its own account, once it has a home.
  for (const auto& [environment, arguments, log] : std::initializer_list<std::tuple<std::string, std::string, Path>>{
           {"", "--home . publish", here / "log.txt"},
           {fmt::format("HOME='{}' XDG_DATA_HOME=relative", home.string()), "publish",
            home / ".local/share/sorvane/log.txt"},
       }) {
    SCOPED_TRACE(environment + " " + arguments);
    const Ran ran = RunTheGame(here, environment, arguments);
    EXPECT_EQ(ran.status, 1);
    EXPECT_THAT(ran.said, HasSubstr("Nothing was published"));
    EXPECT_TRUE(fs::exists(log));
  }
}

}  // namespace
}  // namespace sorvane
