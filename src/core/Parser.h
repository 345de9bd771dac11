#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/HouseMaterial.h"
#include "engine/base/Math.h"
#include "engine/platform/Files.h"
#include "engine/platform/Xml.h"
#include "world/Records.h"

/// Reads the game's data into `GlobalVariables` and the building. A shipped file that cannot be read is a `FatalError`
/// that names the file and the place; a player's file that cannot be read is kept aside and an earlier one used.
namespace sorvane::Parser {

/// Loads everything, in the order that the pieces need each other. The authoring scenes get only the catalogues.
void ParseXMLSSorvane();

void GetShaders();
/// For the shaders that code asks for by name: one that is missing is a `FatalError`.
void RequireShaders(std::initializer_list<std::string_view> names);
void GetParticles();

// The catalogues; each reader takes the name of a text resource.

void ParseHouseElements(std::string_view nameOfFile);
std::vector<ElementPtr> ParseElementCategory(const XmlElement& xmlRootOfCategory);
std::vector<ElementPtr> ParseWallElementCategory(const XmlElement& xmlRootOfCategory);
ElementPtr ParseHouseElement(const std::string& category, const XmlElement& xmlElements);
ElementPtr ParseWallElement(const std::string& category, const XmlElement& xmlElements);
HouseMaterialPtr ParseMaterial(const XmlElement& xmlRootOfMat);

void ParseExperience(std::string_view nameOfFile);
void ParseClothOrders(std::string_view nameOfFile);
/// The same from a document; throws `XmlError`.
void ReadClothOrders(const XmlElement& root);
/// After the clothes orders, which it groups by store.
void ParseStores(std::string_view nameOfFile);
void ParseDressPartsNormalMaps(std::string_view nameOfFile);
void ParseRooms(std::string_view nameOfFile);

/// Writes the clothes orders as they are now to "XML/ClothOrders.xml" in the persistent data folder.
bool SaveClothOrders();

// The player's files, or the starting ones.

void ParseHouseDesign();
void ParseActiveQuests();

// Helpers.

/// "Resources" in the application data folder, or the persistent data folder.
Path GetDataPath(bool fromResources);

/// From a text resource; with `otherFolder`, from a file of the application data folder; without `fromResources`, from
/// a file of the persistent data folder. Nothing when it is missing; throws `XmlError` when it does not parse.
std::optional<XmlElement> GetRootXElementFromFile(std::string_view nameOfFIle, bool fromResources, bool otherFolder);

inline Vec4 ColorToVec4(const Color& col) { return col.ToVec4(); }
inline Color Vec4ToColor(const Vec4& vec) { return Color::FromVec4(vec); }
inline Vec4 QuaternionToVector4(const Quat& q) { return {q.x, q.y, q.z, q.w}; }

/// The turn from `v1` to `v2` about `n`, above 0 and up to 360.
float Angle360(const Vec3& v1, const Vec3& v2, const Vec3& n);

/// `baseOfName` with a number that no child of `root` carries yet.
std::string ReturnMaxName(const Node& root, std::string_view baseOfName);

}  // namespace sorvane::Parser
