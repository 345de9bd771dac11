/*
 * Walks through the XML catalogues of the shop and of the designer and checks that the meshes,
 * card models and textures they name can be found. The fixture builds the shop's dress templates
 * once for a test and reads the orders and normal maps beside them. Small helpers each check one
 * kind of asset and add the name to the failure, so one run lists many gaps. The designer's parts
 * also pass through the shop's check, because what is designed there has to be wearable here.
 */
#include <algorithm>
#include <set>

#include "content/designer/figure/Figure.h"
#include "content/dresses/DressTemplates.h"
#include "designer/interface/carousel/CardModel.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Xml.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

namespace sorvane {
namespace {

XmlElement ShopFile(const std::string& name) { return XmlElement::Parse(Resources::LoadText("XML/" + name).value()); }

// These files are read by path from the data folder and need their ending, unlike the shop's,
// which go through Resources by bare name.
XmlElement DesignerFile(const std::string& name) {
  return XmlElement::Parse(
      Files::Read(Files::DataFolder() / "KestrovaProject/Resources/XML" / (name + ".xml")).value());
}

void ExpectTexture(const std::string& path) { EXPECT_TRUE(Resources::LoadTexture(path)) << path; }

void ExpectMesh(const Ref<Node>& holder, const std::string& name) {
  const Ref<Node> node = holder->FindDescendant(name);
  // A failed assertion leaves only this helper, before the null node is used; the calling test
  // goes on with its next entry.
  ASSERT_TRUE(node) << name << " below " << holder->name;
  EXPECT_GT(node->GetInSubtree<Renderer>()->mesh->TriangleCount(), 0) << name;
}

void ExpectCardModel(const Ref<Node>& holder, const std::string& name) {
  const Ref<Node> node = holder->FindDescendant(name);
  ASSERT_TRUE(node) << name << " below " << holder->name;
  EXPECT_GT(node->Get<Kestrova::CardModel>()->Mesh()->TriangleCount(), 0) << name;
}

void ExpectDesignerMaps(const XmlElement& entry) {
  ExpectTexture("Textures/NormalMaps/" + entry.String("NormalMap"));
  ExpectTexture("Textures/AmbientOcclusion/" + entry.String("AOMap"));
}

class DressCatalogueTest : public EngineTest {
 protected:
  // A part needs a mesh in the worn prefab for its half of the body, another in the backed prefab,
  // and a normal map listed under its name.
  void ExpectWearable(const std::string& part, bool bottom) {
    ExpectMesh(bottom ? templates.dressPrefabBottomPrefab : templates.dressPrefab, part);
    ExpectMesh(templates.dressBackedPrefab, part);
    for (const XmlElement& group : normalMaps.children) {
      for (const XmlElement& model : group.children) {
        // The first entry with the part's name ends the search, so the failure below is reached
        // only when no group lists it.
        if (model.String("name") == part) return ExpectTexture("DressNormalMaps/" + model.String("NormalMap"));
      }
    }
    ADD_FAILURE() << part << " has no normal map";
  }

  // The templates are built on the stage, so the stage must stay declared before them.
  Ref<Node> stage = Node::Create("3dScene");
  DressTemplates templates = BuildDressTemplates(stage);
  XmlElement normalMaps = ShopFile("NormalMapToModels");
  std::vector<XmlElement> orders = ShopFile("ClothOrders").Child("Category").children;
};

TEST_F(DressCatalogueTest, EveryOrderCanBeWornHungAndListed) {
  for (const XmlElement& order : orders) {
    SCOPED_TRACE(order.String("name"));
    // A negative store id marks everyday clothes, which need no order picture and are left out of
    // the level and price checks.
    const bool everyday = order.Int("storeId") < 0;
    if (!everyday) ExpectTexture("OrderThumbs/Dresses/Order_" + order.String("id"));
    for (const XmlElement& part : order.Child("Design").children) {
      ExpectWearable(part.String("nameOfModel"), part.String("typeOfDress") == "DressBottom");
      ExpectTexture("Orders/Dresses/" + part.String("nameOfDiffuseTex"));
      // A new customer's skin goes into the second slot, where this top has its cloth.
      EXPECT_FALSE(everyday && part.String("nameOfModel") == "DressTop01Back02");
    }
  }
}

TEST_F(DressCatalogueTest, EveryLevelBringsADressThatPays) {
  std::multiset<int> levels;
  for (const XmlElement& order : orders) {
    if (order.Int("storeId") < 0) continue;
    SCOPED_TRACE(order.String("name"));
    levels.insert(order.Int("lvl"));
    // Selling the whole order must bring strictly more than it cost: 10 pieces at 12 pass for a
    // price of 119 but not for 120.
    EXPECT_GT(order.Int("sellPrice") * order.Int("numberOfClothes"), order.Int("price"));
    // Only orders of level 1 or below are held to the limit; both of their times must be under 30.
    EXPECT_TRUE(order.Int("lvl") > 1 || std::max(order.Int("time"), order.Int("lrnTime")) < 30);
  }
  // A multiset keeps repeated levels, so a second order at level 1 fails here, while levels 2 to
  // 30 may have several.
  EXPECT_EQ(levels.count(1), 1);
  for (int level = 2; level <= 30; ++level) EXPECT_TRUE(levels.contains(level)) << level;
}

TEST_F(DressCatalogueTest, AllThatTheDesignerOffersExistsAndCanBeSoldInTheShop) {
  const Ref<Node> model = Kestrova::BuildFittingRoom(stage).model;
  for (const XmlElement& group : DesignerFile("Models").children) {
    for (const XmlElement& part : group.children) {
      const std::string name = part.String("name");
      ExpectMesh(model->Find("RotationHolder/Dress"), name);
      // Variants share a card model named by what stands before the first underscore: "Top_Long"
      // looks for "Top". A name without an underscore is used whole.
      ExpectCardModel(model->Find("ThumbDress"), name.substr(0, name.find('_')));
      ExpectDesignerMaps(part);
      ExpectWearable(name, group.name == "dressBottoms");
    }
  }
  for (const XmlElement& group : DesignerFile("Accessories").children) {
    for (const XmlElement& accessory : group.children) {
      ExpectMesh(model->Find("Decorations"), accessory.String("name"));
      ExpectCardModel(model->Find("ThumbDecorations"), accessory.String("name"));
      if (group.name == "ribbons") ExpectDesignerMaps(accessory);
    }
  }
  // The ending completes the folder's name, so a file is looked up both in "ChannelMaps/" and in
  // "ChannelMapsPreview/".
  for (const char* ending : {"/", "Preview/"}) {
    for (const XmlElement& pattern : DesignerFile("Patterns").children) {
      ExpectTexture("Textures/ChannelMaps" + (ending + pattern.Child("NameOfChannelMap").text));
    }
    for (const XmlElement& fabric : DesignerFile("Materials").children) {
      ExpectTexture("Textures/DetailNormalMaps" + (ending + fabric.Child("NameOfDetailNormalMap").text));
    }
  }
}

}  // namespace
}  // namespace sorvane
