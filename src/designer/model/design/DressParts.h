#pragma once

#include <memory>
#include <string>
#include <vector>

#include "designer/model/Catalogue.h"
#include "designer/model/materials/Pattern.h"
#include "engine/scene/Node.h"

namespace sorvane::Kestrova {

struct Accessories;
using AccessoryPtr = std::shared_ptr<Accessories>;

/// A part of the catalogue, bound to its model on the figure; and the base of every accessory. The design holds the
/// catalogue's own records.
struct DressParts {
  int id = -1;
  std::string name;  ///< Also its model's.
  bool isDressPart = true;
  bool show = false;

  Ref<Node> refToModel;
  Ref<Node> refToThumbModel;
  MaterialPtr refToMaterial;
  const PatternPtr refToDressMat = std::make_shared<Pattern>();

  std::string nameOfNormalMap;
  std::string nameOfAmbientOcclusionMap;
  TexturePtr normalMap;
  TexturePtr ambientOcclusionMap;
  float aoIntensity = 0;

  /// Those placed on it.
  std::vector<AccessoryPtr> listOfAccessories;

  DressParts() = default;
  DressParts(const DressParts&) = delete;
  DressParts& operator=(const DressParts&) = delete;
  virtual ~DressParts() = default;

  void Show();
  /// Destroys the accessories on it.
  void Hide();

  void LoadTextures_AO_N();

  /// Takes on a record's looks, with its own maps and material, and has them applied.
  virtual void SetRefToDressMaterial(const Pattern& record);
  void MatchMaterialAndPatternWith(const DressParts& other) { SetRefToDressMaterial(*other.refToDressMat); }

  /// Gives it the record of a new design, to be applied when it is next put on.
  void ResetMaterial() const;

 protected:
  void Enqueue(const Pattern& record, int owner);
};
using PartPtr = std::shared_ptr<DressParts>;

struct DressBottom final : DressParts {};
struct Belt final : DressParts {};

struct Sleeve final : DressParts {
  /// Places mirror images of its accessories on the sleeve of that slot.
  void MatchSleeveAccessories(const std::string& otherSleeve) const;
};

struct DressTop final : DressParts {
  /// Those that may be worn with it; none on a bare side.
  Catalogue<Sleeve> leftSleeves;
  Catalogue<Sleeve> rightSleeves;

  const Catalogue<Sleeve>& SleevesOf(const std::string& key) const;

  /// False only for the slot of a sleeve on a bare side.
  bool Allows(const std::string& key) const;
};

}  // namespace sorvane::Kestrova
