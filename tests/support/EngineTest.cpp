/*
 * Sets up the engine the tests run in, and makes a logged error fail a test. The listener is
 * installed once, in main, and so watches the tests of all fixtures in the program.
 */
#include "support/EngineTest.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/scene/Time.h"

namespace sorvane {
namespace {

class ErrorWatch final : public testing::EmptyTestEventListener {
  // The count runs on from test to test, so only its change during one test matters.
  void OnTestStart(const testing::TestInfo& /*test*/) override { errorsBefore = Log::ErrorCount(); }
  void OnTestEnd(const testing::TestInfo& /*test*/) override {
    EXPECT_EQ(Log::ErrorCount(), errorsBefore) << "An error was logged.";
  }

  int errorsBefore = 0;
};

}  // namespace

// The seed and the clock are fixed, so runs repeat. The home is declared before the engine and
// exists when the engine is given its path.
EngineTest::EngineTest()
    : engine({.dataFolder = ShippedData(),
              .homeFolder = home.Get(),
              .seed = 1,
              .now = Clock::Parse("2027-01-31T12:00:00+00:00")}) {}

std::map<Path, std::string> Everything(const Path& folder) {
  namespace fs = std::filesystem;
  std::map<Path, std::string> found;
  const auto take = [&](const Path& path) {
    // Does not follow links: a link is noted as "(other)", and so is a path that does not exist.
    const fs::file_type type = fs::symlink_status(path).type();
    found[path] = type == fs::file_type::regular     ? Files::Read(path).value_or("(unreadable)")
                  : type == fs::file_type::directory ? "(folder)"
                                                     : "(other)";
  };
  take(folder);
  if (fs::is_directory(fs::symlink_status(folder))) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) take(entry.path());
  }
  return found;
}

void EngineTest::Frames(int count) {
  for (; count > 0; --count) engine.RunFrame();
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
  const double end = Time::Elapsed() + seconds;
  // The condition is asked before the first frame, so one that already holds costs no frame.
  while (!condition()) {
    if (Time::Elapsed() >= end) return false;
    engine.RunFrame();
  }
  return true;
}

bool LongRun() { return std::getenv("SORVANE_LONG") != nullptr; }

bool OnlyInALongRun(int seed) {
  constexpr int seedsOfAShortRun = 2;
  // True means skip. In a short run seeds 1 and 2 give false and 3 gives true.
  return !LongRun() && seed > seedsOfAShortRun;
}

}  // namespace sorvane

void glm::PrintTo(const vec2& value, std::ostream* out) { *out << '(' << value.x << ", " << value.y << ')'; }
void glm::PrintTo(const vec3& value, std::ostream* out) {
  *out << '(' << value.x << ", " << value.y << ", " << value.z << ')';
}

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  // The listener list takes ownership, hence the release. End events go through the list
  // backwards, so this listener adds its failure before the default printer reports the test.
  testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<sorvane::ErrorWatch>().release());
  return RUN_ALL_TESTS();
}
