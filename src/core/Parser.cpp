// The load sequence and its helpers.

#include "core/Parser.h"

#include <fmt/format.h>

#include <tuple>

#include "core/GlobalVariables.h"
#include "core/SC.h"
#include "core/SceneNames.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Resources.h"
#include "engine/render/Shader.h"
#include "engine/scene/Scene.h"
#include "simulation/customers/CustomersManager.h"
#include "simulation/economy/ExperienceManager.h"
#include "world/building/House.h"

namespace sorvane::Parser {
namespace {

void LoadCatalogues() {
  GetShaders();
  ParseHouseElements("XML/HouseElements");
  ParseExperience("XML/Experience");
  ParseClothOrders("XML/ClothOrders");
  ParseStores("XML/Stores");
  ParseDressPartsNormalMaps("XML/NormalMapToModels");
}

// Needs the catalogues first: the level row and the everyday outfits are read from them.
void LoadShop() {
  if (GlobalVariables::listOfStandardClothes.empty()) {
    Log::Warning("XML/ClothOrders holds no everyday outfit (an order of no store), so no customer comes to the shop");
  }
  const Level& level = GlobalVariables::LevelEntry(ExperienceManager::Instance()->Level());
  SC::customersManger->maxCustomersInSorvane = level.numOfCustomers;
  GetParticles();
  ParseRooms("XML/Rooms");
  ParseHouseDesign();
  ParseActiveQuests();

  const House& house = *GlobalVariables::house;
  // The house is dereferenced without a test, so it must exist once the rooms and the design have
  // been read.
  house.ShowCurrentFloor();
  for (const FloorPtr& storey : house.listOfFloors) {
    // The mask follows the storey's own `currentLevel`, not its place in the list: level 1 gives
    // "grid_1", which is layer 27.
    GlobalVariables::listOfGridLayers.push_back(Layers::Mask(fmt::format("grid_{}", storey->currentLevel)));
  }
  house.FocusCurrentCellOnGrid(-1, -1);
}

std::optional<XmlElement> Parsed(const std::optional<std::string>& text) {
  return text ? std::optional(XmlElement::Parse(*text)) : std::nullopt;
}

std::optional<XmlElement> ParsedFile(const Path& folder, std::string_view name) {
  // A name for which `Inside` gives no path is treated like a missing file.
  const std::optional<Path> file = Files::Inside(folder, name);
  return file && Files::Exists(*file) ? Parsed(Files::Read(*file)) : std::nullopt;
}

}  // namespace

void ParseXMLSSorvane() {
  LoadCatalogues();
  const std::string& scene = Scene::ActiveName();
  if (scene != SceneNames::thumbnails && scene != SceneNames::catalogueEditor) {
    LoadShop();
  } else {
    RequireShaders({"Depth"});  // for the thumbnails
  }
}

void GetShaders() {
  GlobalVariables::dicOfShaders.Clear();
  for (const std::string& path : Resources::List("Shaders")) {
    if (const ShaderPtr shader = Resources::LoadShader(path)) GlobalVariables::dicOfShaders.Add(shader->name, shader);
  }
}

void RequireShaders(std::initializer_list<std::string_view> names) {
  // Called only for the error that a missing shader raises; the shader itself is not kept here.
  for (const std::string_view name : names) std::ignore = Shader::Find(name);
}

void GetParticles() {
  GlobalVariables::dicOfParticles.Clear();
  for (const Ref<Node>& effect : Scene::Find("Particles")->Children()) {
    // Effects start inactive, and the map keeps them reachable by node name.
    effect->SetActive(false);
    GlobalVariables::dicOfParticles.Add(effect->name, effect);
  }
}

Path GetDataPath(bool fromResources) { return fromResources ? Files::DataFolder() / "Resources" : Files::HomeFolder(); }

std::optional<XmlElement> GetRootXElementFromFile(std::string_view nameOfFIle, bool fromResources, bool otherFolder) {
  // `otherFolder` matters only together with `fromResources`; without the latter, the persistent
  // folder is read either way.
  if (fromResources && !otherFolder) return Parsed(Resources::LoadText(nameOfFIle));
  // A leading slash would make the name an absolute path rather than one below the folder.
  if (nameOfFIle.starts_with('/')) nameOfFIle.remove_prefix(1);
  if (!fromResources) return ParsedFile(Files::HomeFolder(), nameOfFIle);

  std::optional<XmlElement> root = ParsedFile(Files::DataFolder(), nameOfFIle);
  Log::Info("filePath " + (Files::DataFolder() / nameOfFIle).string());
  return root;
}

float Angle360(const Vec3& v1, const Vec3& v2, const Vec3& n) {
  // The angle between two vectors has no sign, so the cross product supplies it: positive when it
  // points along `n`. With `n` on z, going from x to y gives 90, and from y to x gives -90.
  const float angle = AngleBetween(v1, v2) * (dot(n, cross(v1, v2)) >= 0 ? 1.0F : -1.0F);
  // Moves zero and negative turns up by a full circle: -90 becomes 270, and equal directions give
  // 360 rather than 0.
  return angle <= 0 ? angle + 360 : angle;
}

std::string ReturnMaxName(const Node& root, std::string_view baseOfName) {
  // A root with no children starts at -1, so the first name ends in "_0"; if there are children
  // but none matches, it ends in "_1".
  int highest = root.ChildCount() == 0 ? -1 : 0;
  for (const auto& child : root.OwnedChildren()) {
    if (!Contains(child->name, baseOfName)) continue;
    const std::vector<std::string> pieces = Split(child->name, '_');
    // The number is the piece after the first underscore, and a piece that is no number counts as
    // 0. Children "rack_2" and "rack_5" give "rack_6"; the gaps are not filled.
    if (pieces.size() > 1) highest = std::max(highest, ParseInt(pieces[1]).value_or(0));
  }
  return fmt::format("{}_{}", baseOfName, highest + 1);
}

}  // namespace sorvane::Parser
