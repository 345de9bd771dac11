/*
 * Copies, resets and compares material records, and hands a record's colours, channel map and
 * tiling to the texture generator.
 */
#include "designer/model/materials/Pattern.h"

#include "designer/model/DesignerGlobals.h"
#include "designer/model/Keys.h"
#include "engine/platform/Resources.h"

namespace sorvane::Kestrova {

// The assignment would overwrite the name too, so it is set aside and put back.
void Pattern::SetValues(const Pattern& other) {
  std::string ownName = name;
  *this = other;
  name = std::move(ownName);
}

void Pattern::LoadTextures() {
  channelMap = Resources::LoadTexture("Textures/ChannelMaps/" + nameOfChannelMap);
  channelMapPreview = Resources::LoadTexture("Textures/ChannelMapsPreview/" + nameOfChannelMap);
  detailMap.LoadTextures();
}

void Pattern::ResetMaterial() {
  SetValues(*GlobalVariables::patterns.list.at(GlobalVariables::startPatternId));
  // Must follow SetValues, which brings in the pattern's own detail map.
  detailMap = *GlobalVariables::detailMaps.list.at(GlobalVariables::startDetailMaterial);
}

// A key that is neither green nor blue gives the first colour.
ColorPtr& Pattern::ColorOf(const std::string& key) {
  if (key == Keys::greenColor) return color2;
  return key == Keys::blueColor ? color3 : color1;
}

bool Pattern::IsSame(const Pattern& other) const {
  const auto look = [](const Pattern& p) {
    // Colours are compared as pointers, so equal shades from different entries do not match.
    return std::tie(p.id, p.numOfColors, p.nameOfChannelMap, p.color1, p.color2, p.color3, p.detailMap.id,
                    p.currentTile);
  };
  return idOfAccessory != other.idOfAccessory && look(*this) == look(other);
}

// A map of two colours uses red and blue, so the second colour always goes to blue and a third to green.
void Pattern::SetDiffusePropertiesToProcedualMat(ProceduralMaterial& generator) const {
  generator.colors[0] = color1->color;
  // With two colours this slot keeps its earlier value.
  if (numOfColors != 2) generator.colors[1] = (numOfColors > 2 ? color3 : color1)->color;
  generator.colors[2] = (numOfColors > 1 ? color2 : color1)->color;
  generator.pattern = channelMap;
  // Tiles count from 1: tile 1 takes the first value, multiplied by startTile.
  generator.patternTiling = Vec2{static_cast<float>(GlobalVariables::valuesForTile.at(currentTile - 1)) * startTile};
  generator.RebuildTextures();
}

}  // namespace sorvane::Kestrova
