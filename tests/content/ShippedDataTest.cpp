/*
 * Starts the game on its shipped data and checks that the loaded catalogues agree with the models,
 * textures and managers they refer to. The helpers take one element, paint or order each and
 * report what is wrong with it, while the tests walk the global lists and add a trace that names
 * the entry. The lists and the managers reached through SC are used only after Start and a short
 * wait. A second test looks at the levels at which elements unlock.
 */
#include <fmt/format.h>

#include "core/GlobalVariables.h"
#include "core/SC.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Resources.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "interface/lists/ScrollManger.h"
#include "simulation/customers/QueueManager.h"
#include "simulation/racks/FashionWindowManager.h"
#include "support/GameTest.h"
#include "world/HouseManager.h"
#include "world/elements/ElementObject.h"
#include "world/triggers/DoorManager.h"

namespace sorvane {
namespace {

using namespace GlobalVariables;

constexpr int furnitureTriangles = 800;
// Places where people stand must be nearer than this to the element's own position.
constexpr float reachOfSpots = 15;

void ExpectPicture(const std::string& path) { EXPECT_TRUE(Resources::LoadTexture(path)) << path; }

void ExpectThumbnail(const std::string& path) {
  const TexturePtr picture = Resources::LoadTexture(path);
  ASSERT_TRUE(picture) << path;
  // A thumbnail is a cut-out: its first pixel must be fully clear and at least one other fully
  // opaque, which an empty or a completely filled picture fails.
  EXPECT_EQ(picture->Pixels().front().a, 0) << path;
  EXPECT_TRUE(std::ranges::any_of(picture->Pixels(), [](const Color32& pixel) { return pixel.a == 255; })) << path;
}

// Lists the child paths that an element's model must have. Three are needed by any element, and
// the rest follow from its flags and category. A new lookup by path in the game needs its line
// here to be covered.
std::vector<std::string> RequiredChildren(const ElementObject& element) {
  std::vector<std::string> paths{"Model", "BusyPositions", "IsCorrectPosition"};
  // Adds its paths only when the condition holds, and conditions add up: a rack that also takes
  // time to create needs "ProgBar" as well as its own children.
  const auto need = [&](bool when, std::initializer_list<std::string> more) {
    if (when) paths.insert(paths.end(), more);
  };
  need(element.numOfSecForCreation > 0, {"ProgBar"});
  need(element.rackForDresses, {"PanelHolder/Panel/Button/Text", "SellClothes", "Arrow"});
  need(element.rackForDresses,
       {"Clothes/Hanger0/TopHolder", "Clothes/Hanger0/BottomHolder", "Clothes/Hanger0/BeltHolder",
        "Clothes/Hanger0/LSleeveHolder", "Clothes/Hanger0/RSleeveHolder"});
  need(element.cashRegister, {"SellingPos", "Money/Face/MoneyLabel"});
  need(element.storageShelf, {"Boxes/Box/Mesh"});
  need(element.IsHolder(), {"HolderForUpperElements"});
  need(element.isHolderForSink, {"Model/board"});
  need(!element.isHouseElement, {"Model/wall", "Model/base"});
  need(element.category == "Doors", {"StartPos", "Model/Doorway/door"});
  need(element.category == "FashionWindows",
       {"Model/Mannequin0/MannequinStand", "Model/Mannequin0/DressesReduct/Head"});
  return paths;
}

void ExpectStructure(const ElementObject& element) {
  const Ref<Node>& model = element.refToModel;
  for (const std::string& path : RequiredChildren(element)) EXPECT_TRUE(model->Find(path)) << path;
  // These comparisons work both ways: a component that is missing fails, and so does one on an
  // element that should have none.
  EXPECT_EQ(element.HasQueue(), !!model->Get<QueueManager>());
  EXPECT_EQ(element.elementForCustomer, !!element.refToRackManager);
  EXPECT_EQ(element.category == "FashionWindows", !!model->Find("Model")->Get<FashionWindowManager>());
  // Elements that people queue at or shop from need at least two places to stand; others may have
  // none.
  if (element.HasQueue() || element.elementForCustomer) {
    EXPECT_GE(element.positionForHuman.size(), 2U);
  }
  for (const Ref<Node>& spot : element.positionForHuman) {
    EXPECT_LT(distance(spot->Position(), model->Position()), reachOfSpots);
    EXPECT_TRUE(spot->Child(0));
  }
  EXPECT_LE(model->FindDescendant("Body")->Get<Renderer>()->mesh->TriangleCount(), furnitureTriangles);
}

void ExpectLook(const ElementObject& element) {
  // An element may describe fewer materials than its model has, but not more, as the extra ones
  // would have no slot.
  EXPECT_LE(element.listOfMaterials.size(), element.GetMaterialsForModel().size());
  for (const ElementObjectMaterialPtr& slot : element.listOfMaterials) {
    EXPECT_TRUE(dicOfShaders.Contains(slot->nameOfShader)) << slot->nameOfShader;
    // A slot without a main texture is allowed, so an empty name is not looked up.
    if (!slot->nameOfMainTex.empty()) ExpectPicture("Textures/" + slot->nameOfMainTex);
  }
  // The picture is named after the model's node and the id: node "Rack" with id 3 needs
  // "Thumbs/Rack_3".
  ExpectThumbnail(fmt::format("Thumbs/{}_{}", element.refToModel->name, element.XML_ID));
}

// Paints have no model to take a name from, so the caller gives the first half: "Wall" with id 2
// needs "Thumbs/Wall_2".
void ExpectPaints(const std::vector<HouseMaterialPtr>& paints, std::string_view thumbName) {
  for (const HouseMaterialPtr& paint : paints) {
    ExpectPicture("Textures/" + paint->nameOfMainTex);
    ExpectPicture("Textures/" + paint->nameOfAOTex);
    ExpectThumbnail(fmt::format("Thumbs/{}_{}", thumbName, paint->XML_ID));
  }
}

// Looks each part up in both mesh tables of the house manager, worn and backed, and then its two
// textures, so the scene must be running.
void ExpectParts(const ClothesOrder& order) {
  SCOPED_TRACE(order.XML_ID);
  for (const auto& part : order.desingOfParts) {
    EXPECT_TRUE(SC::houseManager->dicOfDressMeshes.Contains(part->nameOfModel)) << part->nameOfModel;
    EXPECT_TRUE(SC::houseManager->dicOfDressBackedMeshes.Contains(part->nameOfModel)) << part->nameOfModel;
    ExpectPicture("DressNormalMaps/" + dressPartsNormalMaps.Get(part->nameOfModel));
    ExpectPicture("Orders/Dresses/" + part->nameOfDiffuseTex);
  }
}

using ShippedDataTest = GameTest;

TEST_F(ShippedDataTest, EverythingThatTheCataloguesNameIsThere) {
  Start();
  Wait(0.1F);

  // An empty catalogue would let the loops below pass without checking anything.
  ASSERT_FALSE(dicOfListOfHouseElements.empty());
  for (const auto& [category, elements] : dicOfListOfHouseElements) {
    for (const ElementPtr& element : elements) {
      SCOPED_TRACE(fmt::format("{} {}", element->refToModel->name, element->XML_ID));
      ExpectStructure(*element);
      ExpectLook(*element);
    }
  }
  ExpectPaints(listOfWallMaterials, "Wall");
  ExpectPaints(listOfFloorMaterials, "FloorCell");

  ASSERT_FALSE(dicOfClothOredersByCategories.empty());
  for (const auto& [category, orders] : dicOfClothOredersByCategories) {
    for (const ClothesOrderPtr& order : orders) {
      ExpectParts(*order);
      ExpectThumbnail(fmt::format("OrderThumbs/{}/Order_{}", category, order->XML_ID));
    }
  }
  // The standard outfits are checked for their parts only and need no thumbnail.
  for (const ClothesOrderPtr& outfit : listOfStandardClothes) ExpectParts(*outfit);
  for (const StorePtr& store : listOfStores) {
    // A store's id serves as its place in the list of brands, so reordering either side without
    // the other shows up here.
    EXPECT_EQ(SC::scrollManger->listOfBrandTypes.at(store->id)->name, store->nameOfthumb);
  }
}

TEST_F(ShippedDataTest, TheFirstLevelHasOneRackAndEveryLevelSomethingNew) {
  Start();
  Wait(0.1F);

  std::set<int> levelsWithNews;
  for (const auto& [category, elements] : dicOfListOfHouseElements) {
    for (const ElementPtr& element : elements) levelsWithNews.insert(element->unlockAfterLvl);
  }
  // Checks one direction only: every listed level needs an element, but elements may also unlock
  // at levels that are not listed.
  for (const Level& level : listOfLevels) EXPECT_TRUE(levelsWithNews.contains(level.id)) << level.id;
  // Exactly one rack may unlock at level 1; a second fails as surely as none.
  EXPECT_EQ(std::ranges::count(dicOfListOfHouseElements.At("Racks"), 1, &ElementObject::unlockAfterLvl), 1);
}

}  // namespace
}  // namespace sorvane
