/*
 * Bakes the textures that clothes are drawn with and stores them among the resources. The prints
 * job colours channel maps, following lists in XML files. The fabrics job turns the garments'
 * reliefs into normal and occlusion maps, then samples a small function for each weave over one
 * repeat. Both end in SaveResource, and the weave functions must match at opposite edges because
 * their maps are tiled.
 */
#include <cmath>

#include "Studio.h"
#include "content/designer/figure/Ornaments.h"
#include "content/dresses/Garment.h"
#include "content/people/Profile.h"
#include "designer/model/PatternGenerator.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Xml.h"

namespace sorvane {
namespace {

using Kestrova::GeneratePattern;

// The path is forgotten after the file is written, so that a later load in the same run does not
// get an older picture.
void SaveResource(const TexturePtr& picture, const std::string& path) {
  Studio::Save(*picture, Resources::Folder() / (path + ".png"));
  Resources::Forget(path);
}

XmlElement ReadXml(const Path& file) { return XmlElement::Parse(Files::Read(file).value()); }

/// The second colour of a pattern goes into the generator's last input.
TexturePtr Print(const std::string& channelMap, const std::vector<Color>& colors, int size) {
  // Three colours a, b, c are passed as a, c, b; two as a, b, b; a single one fills all three
  // inputs.
  const TexturePtr map = Resources::LoadTexture("Textures/ChannelMaps/" + channelMap);
  return GeneratePattern(map.get(), Vec2{1}, {colors.front(), colors.back(), colors.at(colors.size() > 1 ? 1 : 0)},
                         size);
}

void BakeDressTextures() {
  for (const XmlElement& print : ReadXml(Files::DataFolder() / "../art/Prints.xml").children) {
    std::vector<Color> colors;
    for (const std::string& hex : Split(print.String("colors"), ' '))
      colors.push_back(Color::Hex(std::stoul(hex, nullptr, 16)));
    const TexturePtr picture =
        Print(print.Optional("pattern").value_or("Plain"), colors, print.Has("pattern") ? 128 : 4);
    // One picture is saved under each name in the list, so several textures can share a print.
    for (const std::string& name : Split(print.String("textures"), ' '))
      SaveResource(picture, "Orders/Dresses/" + name);
  }
}

void BakePatternPreviews() {
  const Path catalogue = Files::DataFolder() / "KestrovaProject/Resources/XML";
  const XmlElement palette = ReadXml(catalogue / "ColorsForDressPart.xml");
  for (const XmlElement& pattern : ReadXml(catalogue / "Patterns.xml").children) {
    std::vector<Color> colors;
    for (int number = 1; number <= pattern.Int("numOfColors"); ++number) {
      // The element's text is a position in the palette, counted from 0, while the names Color1,
      // Color2 and so on count from 1. A position beyond the palette throws.
      const XmlElement& color = palette.children.at(std::stoul(pattern.Child("Color" + std::to_string(number)).text));
      colors.push_back({color.Float("r") / 255, color.Float("g") / 255, color.Float("b") / 255});
    }
    const std::string& name = pattern.Child("NameOfChannelMap").text;
    SaveResource(Print(name, colors, 192), "Textures/ChannelMapsPreview/" + name);
  }
}

void SaveDesignerMaps(const Relief& relief, const std::string& name, int width) {
  SaveResource(relief.NormalMap(width), "Textures/NormalMaps/" + name);
  SaveResource(relief.OcclusionMap(width), "Textures/AmbientOcclusion/" + name);
}

void BakeReliefs() {
  for (const Garment& garment : AllGarments()) {
    if (garment.kind == Garment::Kind::LeftSleeve) continue;
    SaveResource(garment.relief.NormalMap(256), "DressNormalMaps/" + garment.MapName());
    // The comparison leans on the order of Garment::Kind: the kinds up to Bottom get the larger
    // maps.
    SaveDesignerMaps(garment.relief, garment.MapName(), garment.kind <= Garment::Kind::Bottom ? 512 : 256);
  }
  SaveDesignerMaps(Kestrova::RibbonRelief(), "Ribbon", 128);
}

// The weaves: each gives the tilt of its surface over one repeat.

float Chance(int column, int row, int period) {
  // The cell is wrapped before it seeds the dice, so column 24 of a period of 24 gets the number
  // of column 0 and the weave has no seam. Adding the period first keeps indices just below 0
  // valid.
  return Dice(((column + period) % period) * 977 + ((row + period) % period) + 1).Float(-1, 1);
}

Vec2 PlainWeave(const Vec2& at, int threads, float depth, float slubs) {
  const Vec2 scaled = at * static_cast<float>(threads);
  const glm::ivec2 cell(scaled);
  const Vec2 within = glm::fract(scaled) * 2.0F - 1.0F;
  // Crossings alternate like a chessboard, which continues across the repeat's edge only for an
  // even number of threads.
  const bool warpOnTop = (cell.x + cell.y) % 2 == 0;
  const float thickness =
      1 + slubs * (warpOnTop ? Chance(cell.x, cell.y / 6, threads) : Chance(cell.x / 6, cell.y, threads));
  return within * (warpOnTop ? Vec2{1, 0.4F} : Vec2{0.4F, 1}) * depth * thickness;
}

Vec2 Cotton(const Vec2& at) { return PlainWeave(at, 24, 0.2F, 0.2F); }
Vec2 Linen(const Vec2& at) { return PlainWeave(at, 18, 0.42F, 0.9F); }

// Angles are in degrees and each term makes whole waves over the repeat, so opposite edges meet.
// The inner sine bends the broad folds by up to 70 degrees of phase.
Vec2 Satin(const Vec2& at) {
  return {0.07F * Sine(360 * at.x + 70 * Sine(360 * at.y)),
          0.03F * Sine(360 * (at.y + at.x)) + 0.02F * Sine(360 * 48 * at.y)};
}

// Ten diagonal ridges, constant along x + y, over a fine plain weave.
Vec2 Twill(const Vec2& at) {
  return Vec2{1, 1} * (0.3F * Sine(360 * 10 * (at.x + at.y))) + PlainWeave(at, 40, 0.15F, 0.5F);
}

Vec2 Knit(const Vec2& at) {
  const float across = glm::fract(at.x * 8) * 2 - 1;
  // Each of the 8 columns holds two mirrored strands. At `across` 0.5 the strand is 0, a level
  // crest; nearer the middle the surface leans inward, nearer the edge outward.
  const float strand = std::abs(across) * 2 - 1;
  // The shift by up to 0.7 of a stitch toward the edges bends each stitch into a V.
  const float stitch = Sine(360 * (at.y * 12 - 0.7F * std::abs(across)));
  return {0.55F * strand * glm::sign(across), 0.35F * stitch};
}

Vec2 Sequins(const Vec2& at) {
  constexpr int count = 8;
  const int row = static_cast<int>(at.y * count);
  // Odd rows are moved by half a sequin. Their last one gets column 8, which Chance wraps to 0, so
  // both halves of a sequin cut by the edge tilt alike.
  const Vec2 scaled = at * static_cast<float>(count) + Vec2{row % 2 == 0 ? 0 : 0.5F, 0};
  const int column = static_cast<int>(scaled.x);
  const Vec2 within = glm::fract(scaled) * 2.0F - 1.0F;
  if (length(within) > 0.95F) return {0, -0.45F};
  return Vec2{Chance(column, row, count), Chance(row + 3, column + 5, count)} * 0.55F + within * 0.15F;
}

void BakeWeave(const std::string& name, Vec2 (*tiltAt)(const Vec2&)) {
  constexpr int size = 256;
  const auto map = std::make_shared<Texture>(size, size);
  const auto preview = std::make_shared<Texture>(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const Vec3 normal = Normalized(Vec3{tiltAt((Vec2(x, y) + 0.5F) / static_cast<float>(size)), 1});
      // Moves the range from -1 to 1 into 0 to 1: a level surface, (0, 0, 1), is stored as (0.5,
      // 0.5, 1).
      map->SetPixel(x, y, Color::FromVec4({normal * 0.5F + 0.5F, 1}));
      // Grey by a fixed light from the upper left; a level surface gets 0.9 / 1.19, about 0.76.
      preview->SetPixel(x, y, (Colors::white * dot(normal, Normalized(Vec3{-0.5F, 0.6F, 0.9F}))).WithAlpha(1));
    }
  }
  SaveResource(map, "Textures/DetailNormalMaps/" + name);
  SaveResource(preview->Cropped(0, 0, size / 2, size / 2), "Textures/DetailNormalMapsPreview/" + name);
}

const StudioJob prints("prints", "Bakes the dresses' textures from art/Prints.xml, and the patterns' previews",
                       [](Studio&) {
                         BakeDressTextures();
                         BakePatternPreviews();
                       });

const StudioJob fabrics("fabrics", "Bakes the normal and occlusion maps of dress parts, and the weaves", [](Studio&) {
  BakeReliefs();
  BakeWeave("Cotton", Cotton);
  BakeWeave("Satin", Satin);
  BakeWeave("Linen", Linen);
  BakeWeave("Twill", Twill);
  BakeWeave("Knit", Knit);
  BakeWeave("Sequins", Sequins);
});

}  // namespace
}  // namespace sorvane
