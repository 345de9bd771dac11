// Reads the designer's catalogues and binds them to the models of the scene.

#include <fmt/format.h>

#include "core/Lists.h"
#include "core/ShippedFile.h"
#include "core/XmlFields.h"
#include "designer/DesignerScene.h"
#include "designer/model/DesignerGlobals.h"
#include "designer/model/DesignerParser.h"
#include "designer/model/export/Orders.h"
#include "designer/model/files/Entries.h"
#include "engine/Engine.h"
#include "engine/base/Strings.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"

namespace sorvane::Parser {
namespace {

using namespace GlobalVariables;
using namespace Kestrova;

constexpr float rayLength = 500;
constexpr float mostRepeats = 1000;

// Runs `read` on the root of a catalogue and turns an XmlError from anywhere inside it, a missing
// file included, into a FatalError that names the file.
template <class Reader>
void ReadCatalogue(std::string_view file, const Reader& read) {
  try {
    const std::optional<XmlElement> root = GetRootXElementFromFile(file, true, true);
    if (!root) throw XmlError("the file is missing");
    read(*root);
    ShippedFile::WarnOfUnplaced(file, *root);
  } catch (const XmlError& error) {
    throw FatalError(fmt::format("Cannot read {}: {}", (Files::DataFolder() / file).string(), error.what()));
  }
}

template <class T>
void Enter(Catalogue<T>& catalogue, const std::shared_ptr<T>& entry, const XmlElement& xml) {
  if (!catalogue.Add(entry)) xml.Fail("has an id that is taken");
}

template <class T>
void RequireEntries(const Catalogue<T>& catalogue, std::size_t least, const XmlElement& xml) {
  if (catalogue.list.size() < least) xml.Fail(fmt::format("needs at least {} entries", least));
}

// Text that ParseFloat rejects fails like a number out of range, and both ends are allowed: with
// `highest` at 1, "0" and "1" pass and "1.5" fails.
float NumberIn(const XmlElement& parent, std::string_view child, float highest) {
  const XmlElement& xml = parent.Child(child);
  const std::optional<float> number = ParseFloat(xml.text);
  if (!number || *number < 0 || *number > highest) xml.Fail(fmt::format("is not a number from 0 to {}", highest));
  return *number;
}

void Bind(DressParts& item, const XmlElement& xml, const std::string& models, const std::string& thumbs) {
  item.id = xml.Int("id");
  item.name = xml.String("name");
  item.refToModel = OnStage(fmt::format("Model/{}/{}", models, item.name));
  // The name becomes part of a path, so one such as "A/B" could lead to a node B further down;
  // comparing the names refuses that.
  if (!item.refToModel || item.refToModel->name != item.name) xml.Fail("names no model of the scene");
  // The left and right sleeve of one shape share a thumbnail, named by what comes before the "_".
  item.refToThumbModel = OnStage(fmt::format("Model/{}/{}", thumbs, item.name));
  // For "Short_Left", when no node has the full name, the second search asks for "Short". An item
  // that still has no thumbnail is not refused here.
  if (!item.refToThumbModel)
    item.refToThumbModel = OnStage(fmt::format("Model/{}/{}", thumbs, Split(item.name, '_').front()));
}

void ReadMaps(DressParts& item, const XmlElement& xml) {
  item.nameOfNormalMap = xml.String("NormalMap");
  item.nameOfAmbientOcclusionMap = xml.String("AOMap");
}

template <class Part>
void ReadParts(const XmlElement& group, const std::string& models, Catalogue<Part>& catalogue) {
  catalogue = {};
  for (const XmlElement* xml : group.Children("model")) {
    const auto part = std::make_shared<Part>();
    // "DressSleeves/DressLeftSleeves" leads to models under
    // "RotationHolder/Dress/DressSleeves/DressLeftSleeves" but to thumbnails under
    // "ThumbDress/DressSleeves", so both sleeve groups look in one place.
    Bind(*part, *xml, "RotationHolder/Dress/" + models, "ThumbDress/" + Split(models, '/').front());
    ReadMaps(*part, *xml);
    part->aoIntensity = xml->Float("AOIntensity");
    const Ref<Renderer> renderer = part->refToModel->template Get<Renderer>();
    // A belt's material is picked by its name among those of the renderer, while the other parts
    // take the first one.
    part->refToMaterial = std::is_same_v<Part, Belt> ? FindMaterial(renderer->materials) : renderer->FirstMaterial();
    Enter(catalogue, part, *xml);
  }
  // ModelMenager::ResetSelection takes the front of each part list, so an empty group is refused
  // here.
  RequireEntries(catalogue, 1, group);
}

void ReadPalette(std::string_view file, Catalogue<MaterialColor>& palette, std::size_t least) {
  palette = {};
  ReadCatalogue(file, [&](const XmlElement& root) {
    for (const XmlElement* xml : root.Children("color")) {
      // The file gives channels from 0 to 255 and the palette holds them from 0 to 1, so 51
      // becomes 0.2.
      const auto channel = [&](const char* name) { return XmlFields::FloatIn(*xml, name, 0, 255) / 255; };
      const MaterialColor entry{.id = xml->Int("id"),
                                .color = {channel("r"), channel("g"), channel("b"), channel("a")}};
      Enter(palette, std::make_shared<MaterialColor>(entry), *xml);
    }
    RequireEntries(palette, least, root);
  });
}

// Each top has its own two sets of sleeves, so emptying one takes the choice from this top alone;
// dressLeftSleeves and dressRightSleeves stay whole. An entry can only take sleeves away, not give
// them back.
void RemoveSleeves(const XmlElement& root) {
  const auto top = FirstWhere(dressTops.list, [&](const auto& entry) { return entry->name == root.String("name"); });
  if (!top) root.Fail("names no top");
  if (!root.Bool("hasLeftSleeves")) top->leftSleeves = {};
  if (!root.Bool("hasRightSleeves")) top->rightSleeves = {};
}

template <class Kind>
std::shared_ptr<Kind> ReadAccessory(const XmlElement& xml) {
  const auto accessory = std::make_shared<Kind>();
  Bind(*accessory, xml, "Decorations", "ThumbDecorations");
  // These two values are not read from the file: an accessory starts at half of maxScale, with an
  // aoIntensity of 1.
  accessory->scale = maxScale / 2;
  accessory->aoIntensity = 1;
  return accessory;
}

}  // namespace

// The order of the calls matters. RemoveSleevesFromDressTop looks up tops from ParseModels,
// ParsePatterns needs the dress part colours and the first of the materials, and ParseAccesories
// needs the accessory colours. A catalogue that cannot be read throws FatalError, and the calls
// after it do not run.
void ParseXMLSKestrova() {
  GetShaders();
  RequireShaders({"Depth"});  // for the picture of a design
  Orders::Load();
  const auto file = [](std::string_view name) { return fmt::format("KestrovaProject/Resources/XML/{}.xml", name); };
  ParseModels(file("Models"));
  ParseColorsForDressPart(file("ColorsForDressPart"));
  ParseColorsForAccessories(file("ColorsForAccesories"));
  RemoveSleevesFromDressTop(file("DressTops"));
  ParseMaterials(file("Materials"));
  ParsePatterns(file("Patterns"));
  ParseAccesories(file("Accessories"));
  ParseSaveItems();
}

void ParseModels(std::string_view nameOfFIle) {
  ReadCatalogue(nameOfFIle, [](const XmlElement& root) {
    ReadParts(root.Child("dressBottoms"), "DressBottoms", dressBottoms);
    ReadParts(root.Child("dressBelts"), "DressBelts", dressBelts);
    ReadParts(root.Child("dressLeftSleeves"), "DressSleeves/DressLeftSleeves", dressLeftSleeves);
    ReadParts(root.Child("dressRightSleeves"), "DressSleeves/DressRightSleeves", dressRightSleeves);
    ReadParts(root.Child("dressTops"), "DressTops", dressTops);
  });
  // Sleeves are handed out once all the part catalogues are complete. Each top gets copies, which
  // RemoveSleevesFromDressTop can then empty for single tops; parsing the models again brings
  // removed sleeves back.
  for (const auto& top : dressTops.list) {
    top->leftSleeves = dressLeftSleeves;
    top->rightSleeves = dressRightSleeves;
  }
}

// The palette must reach position startColorId counted from 0, hence one entry more than that
// number.
void ParseColorsForDressPart(std::string_view nameOfFIle) { ReadPalette(nameOfFIle, colors, startColorId + 1); }
void ParseColorsForAccessories(std::string_view nameOfFIle) { ReadPalette(nameOfFIle, colorsForAccessories, 1); }

void RemoveSleevesFromDressTop(std::string_view nameOfFIle) {
  ReadCatalogue(nameOfFIle, [](const XmlElement& root) {
    for (const XmlElement* xml : root.Children("dressTops")) RemoveSleeves(*xml);
  });
}

void ParseMaterials(std::string_view nameOfFile) {
  detailMaps = {};
  ReadCatalogue(nameOfFile, [](const XmlElement& root) {
    for (const XmlElement* xml : root.Children("Material")) {
      // One number serves as red, green and blue, so the colour is a grey: 255 gives 1 and 51
      // gives 0.2.
      const float grey = NumberIn(*xml, "Specular", 255) / 255;
      const DressMaterial fabric{.id = xml->Int("id"),
                                 .specularColor = {grey, grey, grey},
                                 .smoothness = NumberIn(*xml, "Smoothness", 1),
                                 .intensity = NumberIn(*xml, "Intensity", mostRepeats),
                                 .detailNormalMapTile = NumberIn(*xml, "DetailNormalMapTile", mostRepeats),
                                 .nameOfDetalNormalMap = xml->Child("NameOfDetailNormalMap").text};
      Enter(detailMaps, std::make_shared<DressMaterial>(fabric), *xml);
    }
    RequireEntries(detailMaps, 1, root);
  });
}

void ParsePatterns(std::string_view nameOfFile) {
  patterns = {};
  ReadCatalogue(nameOfFile, [](const XmlElement& root) {
    for (const XmlElement* xml : root.Children("Pattern")) {
      // A pattern starts with the front entry of detailMaps, whatever its id; ParseMaterials must
      // have run, and it refuses a file without entries.
      const auto pattern = std::make_shared<Pattern>(Pattern{.id = xml->Int("id"),
                                                             .numOfColors = XmlFields::IntIn(*xml, "numOfColors", 1, 3),
                                                             .nameOfChannelMap = xml->Child("NameOfChannelMap").text,
                                                             .startTile = NumberIn(*xml, "TextureTile", mostRepeats),
                                                             .detailMap = *detailMaps.list.front()});
      const auto color = [&](const char* child) {
        return EntryOf(colors, XmlFields::IntText(xml->Child(child)), *xml);
      };
      pattern->color1 = color("Color1");
      // Colours beyond numOfColors are not looked up: with 2, color1 and color2 are set here and
      // color3 is not.
      if (pattern->numOfColors > 1) pattern->color2 = color("Color2");
      if (pattern->numOfColors > 2) pattern->color3 = color("Color3");
      Enter(patterns, pattern, *xml);
    }
    RequireEntries(patterns, 1, root);
  });
}

// No least number of entries is asked for, so ribbons and rhinestones may end up empty, unlike the
// parts, materials and patterns. Code that takes the front of either list has to allow for that.
void ParseAccesories(std::string_view nameOfFile) {
  ribbons = {};
  rhinestones = {};
  ReadCatalogue(nameOfFile, [](const XmlElement& root) {
    for (const XmlElement* xml : root.Child("ribbons").Children("decoration")) {
      const auto ribbon = ReadAccessory<Ribbon>(*xml);
      ReadMaps(*ribbon, *xml);
      ribbon->refToDressMat->ResetMaterial();
      Enter(ribbons, ribbon, *xml);
    }
    for (const XmlElement* xml : root.Child("rhinestones").Children("decoration")) {
      const auto rhinestone = ReadAccessory<Rhinestone>(*xml);
      // startColorOfRhinestones is looked up in the accessory palette, not among the dress part
      // colours.
      rhinestone->refToDressMat->color1 = EntryOf(colorsForAccessories, startColorOfRhinestones, *xml);
      Enter(rhinestones, rhinestone, *xml);
    }
  });
}

MaterialPtr FindMaterial(const std::vector<MaterialPtr>& listOfMaterials) {
  static constexpr std::array<std::string_view, 5> names = {"Belt", "Bottom", "LeftSleeve", "RightSleeve", "Top"};
  // Null materials are skipped, and among several matches the last one counts. When no name fits,
  // the result is null.
  return LastWhere(listOfMaterials,
                   [](const MaterialPtr& material) { return material && Holds(names, material->name); });
}

Ref<Node> RaycastFunction(const Vec2& vector, LayerMask layer, const Camera& camera) {
  // `vector` is a point on the screen. Nodes outside `layer` or farther than rayLength are not
  // hit, and a miss gives null.
  const std::optional<RayHit> hit = Physics::Raycast(camera.ScreenPointToRay(vector), layer, rayLength);
  return hit ? hit->node : nullptr;
}

}  // namespace sorvane::Parser
