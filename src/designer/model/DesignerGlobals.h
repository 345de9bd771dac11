#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/GlobalVariables.h"
#include "designer/model/design/Dress.h"
#include "designer/model/files/SaveItem.h"
#include "designer/model/materials/ProceduralMaterial.h"

/// The designer's constants, catalogues and state.
namespace sorvane::GlobalVariables {

inline constexpr float maxScale = 6;  ///< Of an accessory.
inline constexpr std::array valuesForTile = {1, 2, 3, 4, 5, 6};

// What a new design is made of, as places in the catalogues; and the id of a new rhinestone's colour.
inline constexpr int startColorId = 3;
inline constexpr int startPatternId = 0;
inline constexpr int startDetailMaterial = 0;
inline constexpr int startColorOfRhinestones = 0;

/// For each view: where the camera stands in its holder, and the figure's yaw.
inline const std::map<std::string, Vec3> cameraPositions = {
    {"StartPosition", {0, 0, -1}},  {"DressBottoms", {0, -0.27, -0.65}},     {"DressBelts", {0, -0.08, -0.4}},
    {"DressTops", {0, 0.07, -0.6}}, {"DressRightSleeves", {0, -0.04, -0.5}}, {"DressLeftSleeves", {0, -0.04, -0.5}}};
inline const std::map<std::string, float> angelsForRotation = {{"StartPosition", 180},    {"DressBottoms", 180},
                                                               {"DressBelts", 180},       {"DressTops", 180},
                                                               {"DressRightSleeves", 90}, {"DressLeftSleeves", 270}};

/// The scene's materials and procedural materials, by name.
inline OrderedMap<std::string, MaterialPtr> materials;
inline OrderedMap<std::string, std::shared_ptr<Kestrova::ProceduralMaterial>> proceduralMaterials;

// The catalogues.

inline Kestrova::Catalogue<Kestrova::MaterialColor> colors;
inline Kestrova::Catalogue<Kestrova::MaterialColor> colorsForAccessories;
inline Kestrova::Catalogue<Kestrova::Pattern> patterns;
inline Kestrova::Catalogue<Kestrova::DressMaterial> detailMaps;
inline Kestrova::Catalogue<Kestrova::DressTop> dressTops;
inline Kestrova::Catalogue<Kestrova::Belt> dressBelts;
inline Kestrova::Catalogue<Kestrova::DressBottom> dressBottoms;
inline Kestrova::Catalogue<Kestrova::Sleeve> dressLeftSleeves;
inline Kestrova::Catalogue<Kestrova::Sleeve> dressRightSleeves;
inline Kestrova::Catalogue<Kestrova::Ribbon> ribbons;
inline Kestrova::Catalogue<Kestrova::Rhinestone> rhinestones;

/// The saved designs, the last saved at the end.
inline std::vector<Kestrova::SaveItem> listSaveItem;

// What is being edited.

inline std::shared_ptr<Kestrova::Dress> dress;
inline Kestrova::AccessoryPtr currentAccessories;
inline std::string typeOfDressPart;
inline std::string typeOfAccessories;

/// The kind of card that the carousel shows (empty while it is closed), and the last that was asked for.
inline std::string partToRefresh;
inline std::string partToRefreshLast;

/// The message of the open alert.
inline int currentMessageID = 0;

}  // namespace sorvane::GlobalVariables
