// Writes a design, and reads one whole before it replaces the design being edited.

#include <ranges>

#include "core/XmlFields.h"
#include "designer/DesignerScene.h"
#include "designer/model/DesignerGlobals.h"
#include "designer/model/DesignerParser.h"
#include "designer/model/Keys.h"
#include "designer/model/accessories/AccessoriesMenager.h"
#include "designer/model/files/DesignFiles.h"
#include "designer/model/files/Entries.h"
#include "designer/model/view/RotationOfModel.h"
#include "engine/base/Log.h"
#include "engine/platform/HomeFile.h"

namespace sorvane::Parser {
namespace {

using namespace GlobalVariables;
using namespace Kestrova;

/// No sound file holds a position or angle beyond these.
constexpr float farthest = 10;
constexpr float mostDegrees = 720;
// Scale is read between this and maxScale, so a file brings in neither a zero scale nor a negative
// one.
constexpr float smallestScale = 0.01F;
/// A design with a thousand accessories takes a few hundred kilobytes.
constexpr std::size_t largestDesign = 4UL << 20;

// Keeps seven significant digits and drops trailing zeros: 0.1F gives 0.1, and 12.345678F gives
// 12.34568.
std::string Brief(float value) { return fmt::format("{:.7G}", value); }

void AddVector(XmlElement& parent, std::string name, const Vec3& vector) {
  parent.Add(std::move(name)).Set("x", Brief(vector.x)).Set("y", Brief(vector.y)).Set("z", Brief(vector.z));
}

// The limit holds for each axis by itself and both ways: with 10, x, y and z may each run from -10
// to 10.
Vec3 ReadVector(const XmlElement& xml, float limit) {
  const auto axis = [&](const char* name) { return XmlFields::FloatIn(xml, name, -limit, limit); };
  return {axis("x"), axis("y"), axis("z")};
}

// A rhinestone has Color1 and nothing more. For the rest, the count of colours decides which
// colour pointers are followed, so color2 must be set from two colours up and color3 from three.
XmlElement SaveDressMaterial(const Pattern& mat, bool isRhinestone) {
  XmlElement xml("Material");
  xml.Add("Color1").Set("id", mat.color1->id);
  if (isRhinestone) return xml;
  xml.Set("tile", mat.currentTile).Set("id", mat.id).Set("numOfColors", mat.numOfColors);
  xml.Add("DetailMap").Set("id", mat.detailMap.id);
  if (mat.numOfColors > 1) xml.Add("Color2").Set("id", mat.color2->id);
  if (mat.numOfColors > 2) xml.Add("Color3").Set("id", mat.color3->id);
  return xml;
}

XmlElement SaveAccessory(const Accessories& accessory) {
  XmlElement xml("Decoration");
  xml.Set("id", accessory.id).Set("IsRhinestone", accessory.isRhinestone ? "True" : "False");
  // The angle is wrapped first, since turns that add up could pass the 720 degrees that the reader
  // takes.
  xml.Set("ZRotation", Brief(WrapDegrees(accessory.rotationZ))).Set("Scale", Brief(accessory.scale));
  xml.Set("OnDressPart", accessory.placedOnDressPart);
  // Both vectors are relative to the model's parent node. Apply puts them back through the
  // matching local setters.
  AddVector(xml, "Position", accessory.refToModel->LocalPosition());
  AddVector(xml, "Rotation", accessory.refToModel->LocalEuler());
  xml.Add(SaveDressMaterial(*accessory.refToDressMat, accessory.isRhinestone));
  return xml;
}

/// The catalogue's pattern says how many colours there are.
Pattern ParseSavedMaterial(const XmlElement& rootOfMaterial, bool isRhinestone) {
  const XmlElement& xml = rootOfMaterial.Child("Material");
  if (isRhinestone) return {.color1 = EntryOf(colorsForAccessories, xml.Child("Color1"))};

  // A copy, so that the saved colours, weave and tile do not alter the catalogue's own pattern.
  Pattern record = *EntryOf(patterns, xml);
  record.color1 = EntryOf(colors, xml.Child("Color1"));
  record.detailMap = *EntryOf(detailMaps, xml.Child("DetailMap"));
  if (record.numOfColors > 1) {
    // The tile counts from 1, because the generator later looks up valuesForTile at currentTile -
    // 1. A pattern of one colour is not printed and keeps the catalogue's tile.
    record.currentTile = XmlFields::IntIn(xml, "tile", 1, valuesForTile.size());
    record.color2 = EntryOf(colors, xml.Child("Color2"));
  }
  if (record.numOfColors > 2) record.color3 = EntryOf(colors, xml.Child("Color3"));
  return record;
}

// Hands out the catalogue's own entry, not a copy. A key that matches none of the others is taken
// for the right sleeves, so pass only keys from Keys::slots.
PartPtr PartOf(const std::string& key, const XmlElement& xml) {
  if (key == Keys::tops) return EntryOf(dressTops, xml);
  if (key == Keys::bottoms) return EntryOf(dressBottoms, xml);
  if (key == Keys::belts) return EntryOf(dressBelts, xml);
  return EntryOf(key == Keys::leftSleeves ? dressLeftSleeves : dressRightSleeves, xml);
}

// The record stays apart from the part while reading, because the part is shared with the
// catalogue. Its material must not change before the whole file has proved readable.
struct SavedPart {
  std::string key;
  PartPtr part;
  Pattern record;
};

// Holds a fresh accessory with the saved values. Position and angles wait beside it, since they
// belong to the model that Apply gets only by placing the accessory.
struct SavedAccessory {
  AccessoryPtr like = std::make_shared<Accessories>();
  Vec3 position;
  Vec3 localEulerAngles;
};

struct SavedDesign {
  float rotation = 0;
  std::vector<SavedPart> parts;
  std::vector<SavedAccessory> accessories;
};

SavedAccessory ParseSavedAccessories(const XmlElement& rootOfDecoration, const DressTop& top) {
  const XmlElement& xml = rootOfDecoration;
  const SavedAccessory saved{.position = ReadVector(xml.Child("Position"), farthest),
                             .localEulerAngles = ReadVector(xml.Child("Rotation"), mostDegrees)};
  Accessories& accessory = *saved.like;
  // The catalogue's values go in first, and the file's material, angle, scale and part are then
  // laid over them. In the other order the catalogue could overwrite what was saved.
  accessory.SetValues(*(xml.Bool("IsRhinestone") ? AccessoryPtr(EntryOf(rhinestones, xml)) : EntryOf(ribbons, xml)));
  accessory.refToDressMat->SetValues(ParseSavedMaterial(xml, accessory.isRhinestone));
  accessory.rotationZ = XmlFields::FloatIn(xml, "ZRotation", -mostDegrees, mostDegrees);
  accessory.scale = XmlFields::FloatIn(xml, "Scale", smallestScale, maxScale);
  accessory.placedOnDressPart = xml.String("OnDressPart");
  // The name must be a part's key and also one that this design's top allows; otherwise the whole
  // design is refused.
  if (!Keys::IsPart(accessory.placedOnDressPart) || !top.Allows(accessory.placedOnDressPart))
    xml.Fail("is on no part of the dress");
  return saved;
}

// Collects everything without touching the dress being edited, so an error thrown halfway leaves
// that dress as it was.
SavedDesign ParseSavedDesign(const XmlElement& xmlRoot) {
  const XmlElement& parts = xmlRoot.Child("DressParts");
  SavedDesign design{XmlFields::FloatIn(parts, "Rotation", -mostDegrees, mostDegrees)};
  for (const Keys::SlotNames& slot : Keys::slots) {
    // Only sleeves may be missing: Find gives null for them and the slot is skipped. The other
    // parts are asked for through Child.
    const XmlElement* xml = Keys::IsSleeve(slot.key) ? parts.Find(slot.inDesign) : &parts.Child(slot.inDesign);
    if (xml) design.parts.push_back({slot.key, PartOf(slot.key, *xml), ParseSavedMaterial(*xml, false)});
  }
  // Looked up again as a DressTop, because the list of parts keeps only the general PartPtr and
  // the accessories need Allows.
  const auto top = EntryOf(dressTops, parts.Child("DressTop"));
  for (const XmlElement* xml : xmlRoot.Child("Accessories").Children("Decoration")) {
    design.accessories.push_back(ParseSavedAccessories(*xml, *top));
  }
  return design;
}

// Call it only with a design that was read to the end, as the old dress is gone after the first
// step. Parts go on before accessories, which are placed on them.
void Apply(const SavedDesign& design) {
  dress->RemoveDesign();
  dress = std::make_shared<Dress>();
  // The top comes last: it settles the sleeves.
  for (const SavedPart& saved : std::views::reverse(design.parts)) {
    // Writes into the catalogue's shared part, so the material is filled before the dress puts the
    // part on.
    saved.part->refToDressMat->SetValues(saved.record);
    dress->SetPart(saved.key, saved.part);
  }
  for (const SavedAccessory& saved : design.accessories) {
    const Ref<Node> placed =
        Manager<AccessoriesMenager>()->PlaceQuietly(*saved.like, saved.like->placedOnDressPart, false)->refToModel;
    // Placing comes first because it yields the model; the saved place and angles then replace
    // those it was given.
    placed->SetLocalPosition(saved.position);
    placed->SetLocalEuler(saved.localEulerAngles);
  }
  Manager<RotationOfModel>()->SetAngleForRotation(design.rotation);
  Manager<RotationOfModel>()->ResotreHorisontalRotation();
  typeOfDressPart = Keys::belts;
}

}  // namespace

// The design is written before the list. If that write fails, && skips the list, which then gains
// no entry or new date for it. True means that both were written.
bool SaveCurrentDesign(int id) {
  XmlElement root("Dress");
  XmlElement& parts = root.Add("DressParts").Set("Rotation", Turntable()->LocalEuler().y);
  for (const Keys::SlotNames& slot : Keys::slots) {
    // An empty slot leaves no element behind, which the reader accepts for sleeves alone.
    if (const PartPtr part = dress->Worn(slot.key)) {
      parts.Add(slot.inDesign).Set("id", part->id).Add(SaveDressMaterial(*part->refToDressMat, false));
    }
  }
  XmlElement& accessories = root.Add("Accessories");
  for (const AccessoryPtr& accessory : dress->lisOfAccessories) accessories.Add(SaveAccessory(*accessory));
  return Files::Write(DesignFiles::Design(id), root.ToDocument()) && SaveSaveItems({id, Clock::ToLocal(Clock::Now())});
}

// Answers false for a file that is missing or unreadable, and the dress being edited then stays
// untouched.
bool GetCurrentDesign(const SaveItem& sItem) {
  const Path file = DesignFiles::Design(sItem.indexName);
  // Its reader rightly skips some attributes that the writer puts. A design that cannot be opened stays where it is.
  const HomeFile::Kind kind{.largest = largestDesign, .everyAttributeRead = false, .damagedKeptAside = false};
  std::optional<SavedDesign> design;
  try {
    const auto found = HomeFile::Read(file, kind, [&](const XmlElement& root) { design = ParseSavedDesign(root); });
    if (found == HomeFile::Found::missing)
      Log::Warning(fmt::format("{} cannot be loaded: it is not there", file.string()));
    // Past this point the callback has run to its end, so the optional holds a design for Apply.
    if (found != HomeFile::Found::read) return false;
  } catch (const HomeFile::Unreadable& failure) {
    Log::Warning(failure.what());
    return false;
  }
  Apply(*design);
  return true;
}

}  // namespace sorvane::Parser
