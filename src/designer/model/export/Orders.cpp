/*
 * Keeps the shop's clothes orders in two lists, dresses under one category and everyday outfits
 * apart, and ties them to their files on disk. Orders are found, replaced and removed by id across
 * both lists, and the sign of the id decides where Put files one. A save fills in the order's
 * parts and textures before Put lists it. Publishing reads the exported file back, checks the
 * orders and hands its bytes to the shop's resources.
 */
#include "designer/model/export/Orders.h"

#include "core/Lists.h"
#include "designer/model/DesignerGlobals.h"
#include "designer/model/DesignerParser.h"
#include "designer/model/Keys.h"
#include "designer/model/files/DesignFiles.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/platform/HomeFile.h"

namespace sorvane {

using namespace GlobalVariables;
using namespace Kestrova;

namespace {

const std::string category = "Dresses";
constexpr std::string_view shopsOwnOrders = "XML/ClothOrders";
constexpr std::string_view missingPicture = "Ne postoji putanja do thumbnaila za sacuvan dizajn:  ";
constexpr int plainTextureSide = 256;

// Hands out a copy of the list, so a change to it does not reach the shop; Forget asks the
// dictionary itself for that reason.
std::vector<ClothesOrderPtr> Dresses() { return dicOfClothOredersByCategories.Get(category); }

void Forget(int id) {
  const auto hasId = [id](const ClothesOrderPtr& order) { return order->XML_ID == id; };
  std::erase_if(listOfStandardClothes, hasId);
  if (auto* dresses = dicOfClothOredersByCategories.Find(category)) std::erase_if(*dresses, hasId);
}

/// Empty when the shop has all that it needs to show the order.
std::string WhatIsMissing(const ClothesOrder& order) {
  // Everyday outfits belong to no store, so they are let off the store and the thumbnail, but
  // their models and textures are checked like those of a dress.
  const bool sold = order.idOfStore != ClothesOrder::noStore;
  if (sold && !Orders::StoreOf(order)) return "its store";
  if (sold && !Files::Exists(DesignFiles::OrderThumb(order.XML_ID))) return "its thumbnail";
  for (const DressPartDesignPtr& part : order.desingOfParts) {
    if (!dressPartsNormalMaps.Contains(part->nameOfModel)) return "the model " + part->nameOfModel;
    if (!Files::Exists(DesignFiles::PartTexture(part->nameOfDiffuseTex).value_or("")))
      return "the texture " + part->nameOfDiffuseTex;
  }
  return {};
}

}  // namespace

void Orders::Load() {
  // Its writer puts a thumbnail's name that the reader skips.
  const HomeFile::Kind kind{.everyAttributeRead = false};
  if (HomeFile::Read(DesignFiles::ExportedOrders(), kind, Parser::ReadClothOrders) != HomeFile::Found::read) {
    Parser::ParseClothOrders(shopsOwnOrders);
  }
  Parser::ParseStores("XML/Stores");
}

ClothesOrderPtr Orders::Find(int id) {
  const auto hasId = [id](const ClothesOrderPtr& order) { return order->XML_ID == id; };
  const ClothesOrderPtr sold = LastWhere(Dresses(), hasId);
  return sold ? sold : LastWhere(listOfStandardClothes, hasId);
}

StorePtr Orders::StoreOf(const ClothesOrder& order) {
  return LastWhere(listOfStores, [&](const StorePtr& store) { return store->id == order.idOfStore; });
}

int Orders::FreeId(bool forStore) {
  // Counting starts at the outermost id in use and passes over taken ones. Saved designs 3 and 7
  // give 7, so 8 is tried first, then 9 if a file for 8 exists. Everyday outfits -1 and -4 give
  // -4, so -5 is tried first.
  int id = 0;
  if (forStore) {
    for (const SaveItem& item : listSaveItem) id = std::max(id, item.indexName);
  } else {
    for (const ClothesOrderPtr& order : listOfStandardClothes) {
      Log::Info(fmt::format("tmpOrder ID {}", order->XML_ID));
      // The lower bound keeps the step down and std::abs within int when an order carries an id
      // near the smallest one.
      id = std::max(std::min(id, order->XML_ID), std::numeric_limits<int>::min() / 2);
    }
  }
  const auto listed = [&] { return std::ranges::find(listSaveItem, id, &SaveItem::indexName) != listSaveItem.end(); };
  do {
    id += forStore ? 1 : -1;
    // Past the last id that the list reads back, the count starts again from the first.
    if (std::abs(id) > DesignFiles::largestId) id = forStore ? 1 : -1;
  } while (listed() || Find(id) || Files::Exists(DesignFiles::Design(id)));
  return id;
}

void Orders::Put(const ClothesOrderPtr& order) {
  order->category = order->typeOfOrder = category;
  // Taking out the old order first keeps its id from being listed twice. The order itself is
  // listed, not a copy, so later changes to it show there.
  Forget(order->XML_ID);
  (order->XML_ID < 0 ? listOfStandardClothes : dicOfClothOredersByCategories[category]).push_back(order);
}

void Orders::RemoveFile(const Path& file, std::string_view whenMissing) {
  if (Files::Exists(file)) {
    Files::Remove(file);
  } else {
    Log::Info(fmt::format("{}{}", whenMissing.empty() ? missingPicture : whenMissing, file.string()));
  }
}

void Orders::Delete(int id) {
  const ClothesOrderPtr order = Find(id);
  if (!order) return;
  // `order` still holds the record after Forget, which lets its textures be found below. The
  // exported file is not written here.
  Forget(id);
  RemoveFile(DesignFiles::OrderThumb(id));
  for (const DressPartDesignPtr& part : order->desingOfParts) {
    if (const std::optional<Path> texture = DesignFiles::PartTexture(part->nameOfDiffuseTex)) RemoveFile(*texture);
  }
}

void Orders::Publish() {
  const auto refuse = [](const std::string& why) { throw FatalError("Nothing was published: " + why + "."); };
  const Files::Contents contents = Files::Load(DesignFiles::ExportedOrders());
  if (contents.failure == Files::Failure::missing) refuse("no design has been saved yet");
  if (!contents) refuse(fmt::format("{} cannot be read, {}", DesignFiles::ExportedOrders().string(), contents.reason));
  const std::string& exported = contents.bytes;
  try {
    const XmlElement root = XmlElement::Parse(exported);
    Parser::ReadClothOrders(root);
    root.RequirePlaced();
  } catch (const XmlError& error) {
    refuse(fmt::format("{}, {}", DesignFiles::ExportedOrders().string(), error.what()));
  }
  // WhatIsMissing looks into the stores and the normal maps, so both are read before the orders
  // are checked.
  Parser::ParseStores("XML/Stores");
  Parser::ParseDressPartsNormalMaps("XML/NormalMapToModels");
  if (Dresses().empty() || listOfStandardClothes.empty()) refuse("the shop needs dresses and everyday outfits");

  for (const auto& orders : {Dresses(), listOfStandardClothes}) {
    for (const ClothesOrderPtr& order : orders) {
      const std::string missing = WhatIsMissing(*order);
      if (!missing.empty()) refuse(fmt::format("dress {} lacks {}", order->XML_ID, missing));
    }
  }
  // The bytes parsed above are written unchanged, and last, so a refusal on the way leaves the
  // shop's file alone.
  if (!Files::Write(Parser::GetDataPath(true) / "XML/ClothOrders.xml", exported))
    refuse("the shop's data could not be written");
}

bool Parser::SaveCurrentDressOrderParts(ClothesOrder& newOrder, bool genTextures) {
  bool written = true;
  // An order that is saved again comes with its old parts, which would otherwise be listed beside
  // the new ones.
  newOrder.desingOfParts.clear();
  for (const Keys::SlotNames& slot : Keys::slots) {
    const PartPtr part = dress->Worn(slot.key);
    if (!part) continue;
    // Order 12 with a slot whose `inOrder` is "Top" gives "12_Dresses_Top". The name goes into the
    // order even with genTextures off, so the part then relies on a file that is already there.
    const std::string texture = fmt::format("{}_Dresses_{}", newOrder.XML_ID, slot.inOrder);
    if (genTextures) written = GenrateDiffuseTexForDressOrder(*part->refToMaterial, texture) && written;
    newOrder.desingOfParts.push_back(
        std::make_shared<DressPartDesign>(DressPartDesign{slot.inOrder, part->refToModel->name, texture}));
  }
  return written;
}

bool Parser::GenrateDiffuseTexForDressOrder(const Material& tmpMat, const std::string& nameOfTex) {
  TexturePtr print = tmpMat.GetTexture("_MainTex");
  if (!print)
    print = std::make_shared<Texture>(plainTextureSide, plainTextureSide, Color32::From(tmpMat.GetColor("_Color")));
  const std::optional<Path> file = DesignFiles::PartTexture(nameOfTex);
  return file && Files::Write(*file, print->ToPng());
}

}  // namespace sorvane
