#include "designer/model/PatternGenerator.h"

#include <gtest/gtest.h>

namespace sorvane::Kestrova {
namespace {

constexpr std::array colors = {Color::Hex(0xE8638C), Color::Hex(0x8FD6C2), Color::Hex(0x33243A)};

TEST(PatternGenerator, EachChannelTakesItsColourInEveryRepeat) {
  // Four upright stripes: red, green, blue, and black, which no channel claims.
  const std::array stripes = {Colors::red, Colors::green, Color{0, 0, 1}, Colors::black};
  Texture map(32, 1);
  for (int x = 0; x < map.Width(); ++x) map.SetPixel(x, 0, stripes.at(x / 8));

  const TexturePtr print = GeneratePattern(&map, Vec2{3}, colors, 48);

  for (int stripe = 0; stripe < 12; ++stripe) {
    EXPECT_EQ(Color32::From(print->GetPixel(4 * stripe + 2, 20)), Color32::From(colors.at(stripe % 4 % 3))) << stripe;
  }
}

TEST(PatternGenerator, AMissingMapPrintsTheFirstColour) {
  EXPECT_EQ(GeneratePattern(nullptr, Vec2{2}, colors, 8)->Pixels().back(), Color32::From(colors[0]));
}

}  // namespace
}  // namespace sorvane::Kestrova
