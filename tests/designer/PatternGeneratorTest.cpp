/*
 * Checks the print that GeneratePattern makes from a map, and the way a Pattern record hands its
 * colours and tiling to the generator. The map's channels choose among three colours and the
 * tiling repeats it over the print. Colours are compared in 8 bits, as the pixels hold them.
 */
#include "designer/model/PatternGenerator.h"

#include <gtest/gtest.h>

#include "designer/model/materials/Pattern.h"
#include "designer/model/materials/ProceduralMaterial.h"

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
    // Three repeats on 48 pixels give 16 to each and 4 to a stripe, and x is taken inside a
    // stripe, clear of its edges. Stripe 7 is a black one: 7 % 4 is 3 and 3 % 3 is 0, so it takes
    // the first colour.
    EXPECT_EQ(Color32::From(print->GetPixel(4 * stripe + 2, 20)), Color32::From(colors.at(stripe % 4 % 3))) << stripe;
  }
}

TEST(PatternGenerator, EachNumberOfColoursFeedsTheInputsItShould) {
  const auto ink = [](const Color& color) { return std::make_shared<MaterialColor>(MaterialColor{.color = color}); };
  const Color left = Color::Hex(0x123456);  // What the previous record left in the generator.
  struct Case {
    int numOfColors;
    std::array<Color, 3> inputs;
  };
  // One colour fills all three inputs. Two leave the middle input as it was, and with three the
  // second and third change places.
  for (const Case& each : {Case{1, {colors[0], colors[0], colors[0]}}, Case{2, {colors[0], left, colors[1]}},
                           Case{3, {colors[0], colors[2], colors[1]}}}) {
    SCOPED_TRACE(each.numOfColors);
    ProceduralMaterial generator;
    generator.colors = {left, left, left};
    Pattern record;
    record.numOfColors = each.numOfColors;
    record.color1 = ink(colors[0]);
    record.color2 = ink(colors[1]);
    record.color3 = ink(colors[2]);
    record.currentTile = 4;
    record.startTile = 0.5F;
    record.SetDiffusePropertiesToProcedualMat(generator);
    for (std::size_t input = 0; input < 3; ++input) {
      EXPECT_EQ(Color32::From(generator.colors.at(input)), Color32::From(each.inputs.at(input))) << input;
    }
    // The tiling is the current tile times the start tile, 4 * 0.5 = 2, on both axes.
    EXPECT_EQ(generator.patternTiling, Vec2{2});
    EXPECT_TRUE(generator.GeneratedTexture());
  }
}

TEST(PatternGenerator, AMissingMapPrintsTheFirstColour) {
  EXPECT_EQ(GeneratePattern(nullptr, Vec2{2}, colors, 8)->Pixels().back(), Color32::From(colors[0]));
}

}  // namespace
}  // namespace sorvane::Kestrova
