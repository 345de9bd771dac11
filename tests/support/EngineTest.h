#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "drive/TemporaryFolder.h"
#include "engine/Engine.h"
#include "engine/base/LogCapture.h"
#include "engine/scene/Scene.h"

namespace sorvane {

/// A running engine with an empty scene, the shipped data, a fresh home and a clock of its own. Any logged error fails
/// the test, unless a `LogCapture` collects it.
class EngineTest : public testing::Test {
 protected:
  EngineTest();

  void Frames(int count = 1);

  /// Runs frames until the condition holds; false when `seconds` have passed first.
  bool RunUntil(const std::function<bool()>& condition, float seconds);

  TemporaryFolder home;
  Engine engine;
};

/// Everything under the folder, or the folder itself if it is none: what each file holds, and which are folders or
/// something else.
std::map<Path, std::string> Everything(const Path& folder);

/// Whether the long forms of the soak tests are wanted (`./check long`), and not a slice of each.
bool LongRun();

/// The seeds of a random test. All are listed, whenever the tests are, so that a long run has them all; a short run
/// plays only the first two and skips the rest.
constexpr int seedsOfALongRun = 10;
inline auto RandomSeeds() { return testing::Range(1, seedsOfALongRun + 1); }
bool OnlyInALongRun(int seed);

/// EXPECT_THAT(node->Position(), IsNear(Vec3{1, 2, 3}))
MATCHER_P2(IsWithin, tolerance, expected, "") { return distance(arg, expected) <= tolerance; }
template <class Vector>
auto IsNear(const Vector& expected) {
  return IsWithin(0.001F, expected);
}

}  // namespace sorvane

namespace glm {
void PrintTo(const vec2& value, std::ostream* out);
void PrintTo(const vec3& value, std::ostream* out);
}  // namespace glm
