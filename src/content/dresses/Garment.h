#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/dresses/Relief.h"
#include "content/people/Detail.h"
#include "content/people/SkinnedShape.h"

namespace sorvane {

/// One part of a dress, described once and sewn at any level of detail.
struct Garment {
  enum class Kind { Top, Bottom, Belt, LeftSleeve, RightSleeve };

  std::string name;
  Kind kind = Kind::Top;
  Relief relief;

  /// The cloth, on the body at rest.
  std::function<SkinnedShape(Detail)> cloth;
  /// The skin that a top or a sleeve leaves bare. People in the shop have no torso or arm under their clothes.
  std::function<SkinnedShape()> skin;

  /// The name of its normal and occlusion maps, which a pair of sleeves shares.
  std::string MapName() const { return name.substr(0, name.find('_')); }

  /// The shop puts the cloth into slot 0 and the skin into slot 1, but for one top.
  bool SkinComesFirst() const { return name == "DressTop01Back02"; }

  MeshPtr ShopMesh() const;
  /// Pressed flat and hung below the rail.
  MeshPtr HangerMesh() const;
};

/// How much of the body one repeat of a dress's texture covers, each way.
inline constexpr float fabricRepeat = 2.6F;

inline constexpr Color laceColor = OwnColor(Color::Hex(0xFFF9F2));
inline constexpr Color giltColor = OwnColor(Color::Hex(0xF7C75C));

std::vector<Garment> Bodices();
std::vector<Garment> Skirts();
std::vector<Garment> Belts();
std::vector<Garment> Sleeves();

const std::vector<Garment>& AllGarments();
/// Throws for an unknown name.
const Garment& GarmentNamed(std::string_view name);

/// The driver's. No dress has them.
SkinnedShape Trousers();

}  // namespace sorvane
