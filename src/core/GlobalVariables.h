#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Layers.h"
#include "core/records/ClothesOrder.h"
#include "core/records/HouseMaterial.h"
#include "core/records/Level.h"
#include "core/records/Store.h"
#include "engine/base/OrderedMap.h"
#include "engine/render/Shader.h"
#include "world/Records.h"

/// The shop's constants, its catalogues and the little state that all of it shares. Main thread only.
namespace sorvane::GlobalVariables {

// Constants.

inline constexpr std::array<std::string_view, 16> allLanguages = {"fr",  "de", "it", "ko", "pt", "es", "sw", "uk",
                                                                  "usa", "ar", "rs", "zh", "ja", "pl", "tr", "sr"};
inline constexpr std::array<std::string_view, 2> translationsNotToSave = {"_question", "_message"};

/// Lists show locked entries of this many unlock levels above the player's.
inline constexpr int showNextLockedElements = 3;

inline constexpr int startMoney = 1000;
inline constexpr int startGems = 10;

/// The coins in each pack, and the gems it costs.
inline constexpr std::array<int, 4> moneyAmounts = {300, 1000, 4000, 10000};
inline constexpr std::array<int, 4> moneyCost = {1, 3, 10, 20};

inline constexpr int numOfGemsToUnlockSlot = 2;

/// A new quest has fewer tasks than this.
inline constexpr int numOfQuestsInQuests = 4;

/// The address of the game's store page, from the resource "store_page".
std::string rateUrlANDROID();

// What rays choose by.

inline constexpr LayerMask layerElement = Layers::Mask("element");
inline constexpr LayerMask layerHumanBtn = Layers::Mask("humanBtn");
inline constexpr LayerMask layerHolder = Layers::Mask("holder");
inline constexpr LayerMask layerWallElement = Layers::Mask("wallElement");
inline constexpr LayerMask layerFloor = Layers::Mask("floor");
inline constexpr LayerMask layerFloorCell = Layers::Mask("floorCell");
inline constexpr LayerMask layerWall = Layers::Mask("wall");
inline constexpr LayerMask layerLockedRoom = Layers::Mask("lockedRoom");
inline constexpr LayerMask layerEditElementsBtns = Layers::Mask("editElementBtns");
inline constexpr LayerMask layerBuildings = Layers::Mask("buildings");
inline constexpr LayerMask layerRoof = Layers::Mask("roof");
inline constexpr LayerMask layerUnlockRoom = Layers::Mask("unlockRoom");
inline constexpr LayerMask layerClothes = Layers::Mask("clothes");
inline constexpr LayerMask layerCash = Layers::Mask("cash");
inline constexpr LayerMask layerBox = Layers::Mask("box");
inline constexpr LayerMask layerHuman = Layers::Mask("human");

/// The placement grid of each storey.
inline std::vector<LayerMask> listOfGridLayers;

// The catalogues, which every load replaces.

inline OrderedMap<std::string, ShaderPtr> dicOfShaders;
inline OrderedMap<std::string, Ref<Node>> dicOfParticles;

/// Floor elements, wall elements and paints, in file order.
inline std::vector<std::string> namesOfAllCategories;
inline OrderedMap<std::string, std::vector<ElementPtr>> dicOfListOfHouseElements;
inline OrderedMap<std::string, OrderedMap<int, ElementPtr>> dicOfDicOfHouseElements;

/// By `XML_ID`, and in order of unlock level.
inline OrderedMap<int, HouseMaterialPtr> dicOfWallMaterials;
inline OrderedMap<int, HouseMaterialPtr> dicOfFloorMaterials;
inline std::vector<HouseMaterialPtr> listOfWallMaterials;
inline std::vector<HouseMaterialPtr> listOfFloorMaterials;

inline std::vector<Level> listOfLevels;

inline std::vector<StorePtr> listOfStores;
inline std::vector<std::string> namesOfOrderCategoryNames;
inline OrderedMap<std::string, std::vector<ClothesOrderPtr>> dicOfClothOredersByCategories;
inline OrderedMap<std::string, std::vector<ClothesOrderPtr>> dicOfClothOredersByStores;

/// The everyday outfits that customers arrive in.
inline std::vector<ClothesOrderPtr> listOfStandardClothes;

/// The normal map of each dress part model.
inline OrderedMap<std::string, std::string> dressPartsNormalMaps;

/// The row for a player's level; the last row serves every level beyond the table.
const Level& LevelEntry(int level);

/// The catalogue's own record, or null.
ElementPtr FindElement(const std::string& category, int xmlId);
ClothesOrderPtr FindOrder(const std::string& category, int xmlId);

// Shared state.

inline std::shared_ptr<House> house;

/// The id that the newest element record took.
inline int idForInitialize = 0;

/// The id that the next floor tile takes.
inline int idOfFloorCellsTmp = 0;

/// Screen pixels in a tenth of a millimetre.
inline float multiplierForScrennSpace = 0;

/// The present press belongs to the interface, and the world ignores it.
inline bool clickedOnGUI = false;

}  // namespace sorvane::GlobalVariables
