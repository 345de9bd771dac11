#pragma once

#include <memory>
#include <string>

#include "designer/model/materials/DressMaterial.h"
#include "engine/render/Material.h"

namespace sorvane::Kestrova {

class ProceduralMaterial;

/// An entry of a palette.
struct MaterialColor {
  int id = -1;
  std::string name;
  Color color;
};
using ColorPtr = std::shared_ptr<MaterialColor>;

/// The material of a part or an accessory, or a pattern of the catalogue: a channel map that says where up to three
/// colours go, how often it repeats, and a fabric.
struct Pattern {
  static constexpr int ownedByPart = -1;

  int id = 0;
  std::string name;
  int numOfColors = 0;
  std::string nameOfChannelMap;
  ColorPtr color1;
  ColorPtr color2;
  ColorPtr color3;
  float startTile = 1;
  int currentTile = 1;  ///< The player's step, 1 to 6.
  DressMaterial detailMap;

  TexturePtr channelMap;
  TexturePtr channelMapPreview;

  // Of its owner.
  int idOfAccessory = 0;
  TexturePtr normalMap;
  TexturePtr ambientOcclusionMap;
  float aoIntensity = 0;
  MaterialPtr material;

  // How far the material has caught up with the record.
  bool setPropToDiffuse = false;
  bool removeDiffuse = false;
  bool removeNormal = false;

  /// Everything but the name.
  void SetValues(const Pattern& other);

  /// The channel map, its preview and the fabric's maps.
  void LoadTextures();

  /// Becomes the catalogue's first pattern on its first fabric.
  void ResetMaterial();

  /// The colour that a colour key stands for.
  ColorPtr& ColorOf(const std::string& key);

  /// It looks the same and belongs to somebody else.
  bool IsSame(const Pattern& other) const;
  bool Finished() const { return removeDiffuse && removeNormal; }

  /// Sets the generator's inputs and starts it.
  void SetDiffusePropertiesToProcedualMat(ProceduralMaterial& generator) const;
};
using PatternPtr = std::shared_ptr<Pattern>;

}  // namespace sorvane::Kestrova
