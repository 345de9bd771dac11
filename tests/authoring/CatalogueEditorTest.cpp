/*
 * Operates the catalogue editor on a copy of the game's data, and checks both what it writes and
 * what it refuses to write. A test opens the editor, picks an entry, edits it through the editor's
 * fields or through scripted input, and then reads the result from the files, the loaded lists or
 * a restarted game. Further tests cover the preview, the tools that optimise the scene, and the
 * separate scene that makes thumbnails.
 */
#include <fmt/format.h>

#include <filesystem>

#include "authoring/editor/MaterialGenerator.h"
#include "authoring/optimisers/BakeSettings.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/FurnishingTest.h"
#include "world/elements/ElementObject.h"

namespace sorvane {
namespace {

using namespace GlobalVariables;
using testing::ElementsAre;
using testing::HasSubstr;

// Keeps the order of the list, which the tests rely on where the author has moved entries.
template <class List>
std::vector<int> IdsOf(const List& list) {
  std::vector<int> ids;
  for (const auto& entry : list) ids.push_back(entry->XML_ID);
  return ids;
}

// Works on a copy of the data because saving overwrites the catalogue and its pictures.
class CatalogueEditorTest : public FurnishingTest {
 protected:
  CatalogueEditorTest() {
    UseCopyOfData();
    options.scene = "catalogue";
  }

  void OpenEditor() {
    Start();
    Wait(0.5F);
    // Found anew at each opening, since the editor belongs to the scene of one session. After a
    // reset of the driver, OpenEditor has to run again before `editor` is used.
    editor = Scene::FindFirst<MaterialGenerator>();
  }

  void PickElement(const std::string& category, int id) const { editor->SetHouseElement(FindElement(category, id)); }
  Path Resource(std::string_view name) const { return options.data / "Resources" / name; }
  std::string Catalogue() const { return *Files::Read(Resource("XML/HouseElements.xml")); }
  // The tests take a null result to mean that there is no usable picture.
  TexturePtr Thumb(const std::string& name) const {
    return Texture::FromPng(Files::Read(Resource("Thumbs/" + name + ".png")).value_or(""));
  }

  Ref<MaterialGenerator> editor;
};

// Follows the author's work to the player: a scripted session changes the catalogue, then the shop
// opens on the same copied data.
TEST_F(CatalogueEditorTest, TheShopSellsWhatTheAuthorMade) {
  Start();
  // The script comes from beside the shipped data and not from the copy, which holds the data
  // alone.
  Drive(*Files::Read(ShippedData().parent_path() / "tests/journeys/catalogue.drive"));
  Quit();
  options.scene = "shop";
  Open();

  // The order counts here: the new mirror, 6, stands first, and 3 has moved ahead of 2.
  EXPECT_THAT(IdsOf(dicOfListOfHouseElements.At("Mirrors")), ElementsAre(6, 1, 3, 2, 4, 5));
  EXPECT_EQ(FindElement("Mirrors", 3)->price, 777);
  // Deleting an entry must take its thumbnail along, and adding one must make a thumbnail.
  EXPECT_FALSE(FindElement("Lamps", 2));
  EXPECT_FALSE(Thumb("GlobeLamp_2"));
  EXPECT_TRUE(Thumb("TripleMirror_6"));
  const HouseMaterial& paint = *dicOfWallMaterials.At(3);
  EXPECT_EQ(paint.price, 12);
  EXPECT_NE(paint.nameOfMainTex, "WallButter");
  EXPECT_NEAR(paint.mainColor.g, 0.5F, 0.05F);

  const int coins = Coins();
  const ElementPtr mirror = Buy("Mirrors", 6, {30, 0, 30});
  // The price is measured by what the purchase takes from the player's coins, so it is the shop's
  // own reckoning that is tested.
  EXPECT_EQ(coins - Coins(), 55);
  const Color accent = mirror->GetMaterialsForModel()[1]->GetColor("_Color");
  EXPECT_NEAR(accent.r, 0.5F, 0.05F);
  EXPECT_NEAR(accent.b, 0.5F, 0.05F);
}

TEST_F(CatalogueEditorTest, SavingEveryEntryUnchangedLeavesTheCatalogueAsItIs) {
  OpenEditor();
  const std::string shipped = Catalogue();
  // With the file gone, the comparison at the end can only succeed if Save writes the whole
  // catalogue anew.
  std::filesystem::remove(Resource("XML/HouseElements.xml"));

  for (const auto& [category, elements] : dicOfDicOfHouseElements) {
    for (const auto& [id, element] : elements) {
      // Loads the entry into the editor's fields and writes the fields back into the entry, so a
      // value that does not survive the round trip shows up as a difference.
      editor->SetHouseElement(element);
      editor->SetMaterialPropertiesForModel();
    }
  }
  for (const auto* paints : {&dicOfWallMaterials, &dicOfFloorMaterials}) {
    for (const auto& [id, paint] : *paints) {
      editor->SetHouseMaterial(paint);
      editor->SetMaterialPropertiesForHouseMaterial();
    }
  }
  editor->Save();

  EXPECT_EQ(Catalogue(), shipped);
}

TEST_F(CatalogueEditorTest, ClosingTheWindowAsksFirstWhileEditsAreNotSaved) {
  OpenEditor();
  Drive("close");
  EXPECT_TRUE(driver->HasQuit()) << "Nothing was changed yet.";

  // Each kind of edit is asked about; keeping on editing keeps it, and saving it lets the window close.
  for (const std::string edit :
       {"tap Entry/Price/Field\ntype 123", "tap Controls/Red/Slider", "tap Entry/Order/MoveLeft"}) {
    driver.reset();
    OpenEditor();
    Drive("tap CategoryScroll/Inside/Mirrors\nwait 1\ntap Content/TripleMirror");
    // Closing must bring up the card instead of quitting, and choosing to keep editing must hide
    // it with the edit intact.
    Drive(edit + "\nclose\nwait 0.5\nexpect shown UnsavedCard/Card/Buttons/KeepEditing\ntap KeepEditing\nwait 0.5");
    EXPECT_FALSE(driver->HasQuit()) << edit;
    EXPECT_FALSE(editor->unsavedCard->ActiveSelf()) << edit;
    if (edit.ends_with("123")) {
      EXPECT_EQ(editor->price->Value(), "123");
    }

    // Once saved, the same close request must go through without a question.
    Drive("tap Entry/Saving/Save\nclose");
    EXPECT_TRUE(driver->HasQuit()) << edit;
  }
  // The price came from the first of the three edits, so it has also outlasted the two later
  // sessions and their saves.
  EXPECT_THAT(Catalogue(), HasSubstr("price=\"123\""));

  driver.reset();
  OpenEditor();
  Drive("tap CategoryScroll/Inside/Mirrors\nwait 1\ntap Content/TripleMirror\ntap Entry/Price/Field\ntype 9");
  // The opposite choice: the window closes and the new price must not reach the file. The quotes
  // in the search keep a price such as 90 from matching.
  Drive("close\nwait 0.5\ntap UnsavedCard/Card/Buttons/CloseWithoutSaving");
  EXPECT_TRUE(driver->HasQuit());
  EXPECT_THAT(Catalogue(), testing::Not(HasSubstr("price=\"9\"")));
}

TEST_F(CatalogueEditorTest, TheBackKeyOnTheUnsavedCardKeepsEditingAndDoesNothingElse) {
  OpenEditor();
  Drive("tap CategoryScroll/Inside/Mirrors\nwait 1\ntap Content/TripleMirror\ntap Entry/Price/Field\ntype 321");
  Drive("close\nwait 0.5\nexpect shown UnsavedCard/Card/Buttons/KeepEditing\nkey escape\nwait 1");
  EXPECT_FALSE(editor->unsavedCard->ActiveSelf());
  EXPECT_FALSE(driver->HasQuit());
  // One press must be used up by the card. If it also reached the lists behind, the editor would
  // have gone back from the mirrors to the categories.
  Drive("expect shown Content/TripleMirror\nexpect hidden CategoryScroll/Inside/Mirrors");
  EXPECT_EQ(editor->price->Value(), "321");

  // With the card gone, the key goes back to the lists as before.
  Drive("key escape\nwait 1\nexpect shown CategoryScroll/Inside/Mirrors");
}

TEST_F(CatalogueEditorTest, SaveAsNewTwiceMakesTwoEntriesThatLoad) {
  OpenEditor();
  PickElement("Doors", 2);
  // Two saves in a row must each take an id that is still free, even though the first has not been
  // reloaded in between.
  editor->SaveAsNew();
  editor->SaveAsNew();
  editor->SetHouseMaterial(dicOfFloorMaterials.At(20));
  editor->SaveAsNew();
  editor->SaveAsNew();

  // Restarting reads the entries back from the file, so the checks do not rest on what the editor
  // held in memory.
  Restart();
  Wait(0.1F);

  EXPECT_THAT(IdsOf(dicOfListOfHouseElements.At("Doors")), ElementsAre(1, 2, 3, 4, 5, 6));
  EXPECT_EQ(listOfFloorMaterials.size(), 22U);
  EXPECT_TRUE(dicOfFloorMaterials.Contains(22));
}

TEST_F(CatalogueEditorTest, AFieldThatIsNoWholeNumberChangesNothing) {
  OpenEditor();
  const std::string shipped = Catalogue();
  PickElement("Racks", 2);
  const int price = FindElement("Racks", 2)->price;
  // A valid price goes in beside the bad experience. As the price must stay as it was, one bad
  // field has to hold back the whole entry and not just itself.
  editor->price->SetValue("1");

  // 99999999999 does not fit in a 32-bit int, while 100000001 does and must be refused all the
  // same, so the field has a limit of its own.
  for (const char* text : {"", "-1", "2.5", "ten", "100000001", "99999999999"}) {
    // Saving with a picture must be refused just as saving without one is.
    for (const bool withPicture : {false, true}) {
      SCOPED_TRACE(text);
      editor->createThumb->SetOn(withPicture);
      editor->exp->SetValue(text);
      editor->Save();
      editor->SaveAsNew();
      Wait(0.1F);
      Drive("expect shown Entry/Experience/Field/Invalid\nexpect hidden Entry/Price/Field/Invalid");
    }
  }
  EXPECT_EQ(FindElement("Racks", 2)->price, price);
  EXPECT_EQ(Catalogue(), shipped);
}

TEST_F(CatalogueEditorTest, RefusesToDeleteWhatANewGameNeeds) {
  OpenEditor();
  const std::string shipped = Catalogue();
  // Tries to delete the current entry and gives the status line, after a short wait for the editor
  // to update it.
  const auto refusal = [&] {
    editor->DeleteCurrenElement();
    Wait(0.1F);
    return editor->status->text;
  };

  PickElement("CashRegisters", 1);
  EXPECT_THAT(refusal(), HasSubstr("starting shop"));
  PickElement("Doors", 1);
  EXPECT_THAT(refusal(), HasSubstr("starting shop"));
  PickElement("Racks", 1);
  EXPECT_THAT(refusal(), HasSubstr("starting quest"));
  editor->SetHouseMaterial(dicOfFloorMaterials.At(1));
  EXPECT_THAT(refusal(), HasSubstr("starting shop"));
  // Cuts the list down in memory to one paint, which the starting shop's refusal does not cover,
  // so that the rule about the last paint is the one that answers.
  listOfWallMaterials = {dicOfWallMaterials.At(7)};
  editor->SetHouseMaterial(listOfWallMaterials.front());
  EXPECT_THAT(refusal(), HasSubstr("last paint"));

  EXPECT_EQ(Catalogue(), shipped);
}

TEST_F(CatalogueEditorTest, SaysWhatCouldNotBeWrittenAndKeepsWhatItHad) {
  OpenEditor();
  const LogCapture log;
  // Puts a folder with something in it where the file should go. Unlike missing permissions, this
  // also stops a process that runs as root from writing there.
  const auto obstruct = [&](std::string_view name) {
    std::filesystem::remove(Resource(name));
    std::filesystem::create_directories(Resource(name) / "in the way");
  };

  obstruct("Thumbs/Sofa_4.png");
  PickElement("Seating", 4);
  editor->createThumb->SetOn(true);
  editor->Save();
  Wait(0.2F);
  // The controls must be showing again even though the picture could not be written.
  EXPECT_TRUE(editor->canvas->Active());
  EXPECT_THAT(editor->status->text, HasSubstr("Sofa_4.png could not be written"));

  obstruct("XML/HouseElements.xml");
  PickElement("Seating", 3);
  editor->DeleteCurrenElement();
  Wait(0.2F);
  EXPECT_THAT(editor->status->text, HasSubstr("HouseElements.xml could not be written"));
  // A deletion that cannot be saved must not take effect: the entry stays in the list and its
  // thumbnail on disk.
  EXPECT_THAT(IdsOf(dicOfListOfHouseElements.At("Seating")), testing::Contains(3));
  EXPECT_TRUE(Thumb("ShellChair_3"));
}

TEST_F(CatalogueEditorTest, AThumbnailShowsTheModelAloneAndLeavesItsShadersAsTheyWere) {
  OpenEditor();
  // With the folder gone, the picture read below must come from this save, and the save has to
  // create the folder as well.
  std::filesystem::remove_all(Resource("Thumbs"));
  PickElement("Seating", 1);
  const MaterialPtr cover = editor->currentElementForEdit->GetMaterialsForModel().front();
  // A strong colour makes the model easy to tell from anything else that might have got into the
  // picture.
  cover->SetColor("_Color", Colors::green);
  editor->FitToThumb();
  editor->createThumb->SetOn(true);

  editor->Save();
  Wait(0.2F);

  const TexturePtr thumb = Thumb("Pouf_1");
  ASSERT_TRUE(thumb);
  // The middle must be opaque and clearly green, while the points near the rim must be fully
  // transparent, so the background was left out.
  const Color middle = thumb->Sample({0.4F, 0.5F});
  EXPECT_EQ(middle.a, 1);
  EXPECT_GT(middle.g, middle.r + 0.4F);
  for (const Vec2& rim : {Vec2{0.02F, 0.02F}, Vec2{0.98F, 0.98F}, Vec2{0.98F, 0.1F}})
    EXPECT_EQ(thumb->Sample(rim).a, 0);
  // Taking the picture must not leave another shader on the material, which the preview goes on
  // using.
  EXPECT_EQ(cover->GetShader()->name, "ElementShader");
}

TEST_F(CatalogueEditorTest, AModelWithoutPartsOnTheElementLayersIsFramedAtItsOrigin) {
  OpenEditor();
  const Ref<Node> model = FindElement("Seating", 4)->refToModel;
  // Moves the parts off the layers that framing looks at, before the element is picked, because
  // picking is what frames it. The camera then has to fall back on the model's own position.
  model->SetLayerOfSubtree(Layers::standard);

  PickElement("Seating", 4);

  EXPECT_THAT(editor->mainCameraHolder->Position(), IsNear(model->Position()));
}

TEST_F(CatalogueEditorTest, ADragKeepsToItsFirstAxisAndTheWheelStopsAtItsLimits) {
  OpenEditor();
  PickElement("Seating", 4);
  const Quat tilt = editor->mainCameraHolder->Rotation();
  const Quat turn = editor->refToModel->Rotation();

  // Moves 60 across and 40 down. The larger, horizontal part wins: the model turns 60 degrees, one
  // for each pixel, and the tilt must stay exactly as it was.
  Drive("drag 600 360 660 400 0.1");
  EXPECT_NEAR(AngleBetween(editor->refToModel->Rotation(), turn), 60, 0.5F);
  EXPECT_EQ(editor->mainCameraHolder->Rotation(), tilt);
  Drive("drag 640 340 640 370 0.1");
  EXPECT_NEAR(AngleBetween(editor->mainCameraHolder->Rotation(), tilt), 30, 0.5F);

  // Starts just short of the limit, so that one step of the wheel would pass it: from 39.8 the
  // view must stop at 40, and from 2.3 at 2.
  editor->mainCamera->fieldOfView = 39.8F;
  Drive("wheel -1");
  EXPECT_EQ(editor->mainCamera->fieldOfView, 40);
  editor->mainCamera->fieldOfView = 2.3F;
  Drive("wheel 1");
  EXPECT_EQ(editor->mainCamera->fieldOfView, 2);
}

TEST_F(CatalogueEditorTest, ATurnOfThePreviewSpinsTheModelAboutItsOwnMiddle) {
  OpenEditor();
  for (const auto& [category, id] : {std::pair{"Racks", 1}, {"Seating", 4}, {"CashRegisters", 1}}) {
    SCOPED_TRACE(category);
    PickElement(category, id);
    // The picked model hangs under the node that turns, so its middle can be compared with that
    // node's position.
    const Ref<Node> model = editor->refToModel->Child(0);
    const auto middle = [&] { return MaterialGenerator::FindCenterOfModel(model->Find("Model")); };
    const Vec3 before = middle();
    EXPECT_NEAR(before.x, editor->refToModel->Position().x, 0.01F);
    EXPECT_NEAR(before.z, editor->refToModel->Position().z, 0.01F);
    for (int quarter = 0; quarter < 2; ++quarter) {
      // A drag of 90 pixels is a quarter turn. A model that is off the axis would swing round it,
      // and after the second quarter its middle would be off by twice the distance.
      Drive("drag 600 300 690 300 0.3");
      EXPECT_THAT(middle(), IsNear(before)) << "after " << quarter + 1 << " quarter turns";
    }
  }
  // Put back, the model stands where the shop has it.
  PickElement("Doors", 2);
  // Picking another element must return the previous model to its place, without the shift that
  // centred it in the preview.
  EXPECT_THAT(FindElement("Racks", 1)->refToModel->LocalPosition(), IsNear(Vec3{}));
}

TEST_F(CatalogueEditorTest, TheMergedBackdropLooksTheSameInOneDrawForEachMaterial) {
  OpenEditor();
  const auto picture = [&] {
    // Hides the controls for the picture so that only the scene is compared, then shows them
    // again, because the next step has to tap a tool.
    editor->canvas->SetActive(false);
    driver->GetEngine().RunFrame(true);
    TexturePtr pixels = Screen::ReadPixels(0, 0, Screen::Width(), Screen::Height());
    editor->canvas->SetActive(true);
    Wait(0.1F);
    return pixels;
  };
  // A set, so renderers that share a material count once; its size is the number of renderers that
  // merging should leave.
  std::set<MaterialPtr> materials;
  for (const Ref<Renderer>& renderer : Scene::Find("Backdrop")->GetAllInSubtree<Renderer>()) {
    materials.insert(renderer->FirstMaterial());
  }
  const TexturePtr before = picture();

  Drive("tap Tools/Buttons/MergeMeshes");

  const TexturePtr after = picture();
  EXPECT_FALSE(Scene::Find("Backdrop"));
  EXPECT_EQ(Scene::Find("Backdrop_OPTIMIZED")->GetAllInSubtree<Renderer>().size(), materials.size());
  std::size_t changed = 0;
  for (std::size_t index = 0; index < before->Pixels().size(); ++index) {
    // Adds one for each pixel whose colour moved by more than 0.02, which lets small rounding
    // differences pass.
    changed += distance(before->Pixels()[index].ToColor().ToVec4(), after->Pixels()[index].ToColor().ToVec4()) > 0.02F;
  }
  // Fewer than one pixel in a thousand may differ: in a picture of 1,000,000 pixels, at most 999.
  EXPECT_LT(changed, before->Pixels().size() / 1000);
}

TEST_F(CatalogueEditorTest, TheOtherOptimisersReachEveryRendererAndEveryImage) {
  OpenEditor();

  Drive("tap Tools/Buttons/SetFlags\ntap Tools/Buttons/CanvasMaterial");

  for (const Ref<Renderer>& renderer : Scene::Find("Backdrop")->GetAllInSubtree<Renderer>()) {
    ASSERT_FALSE(renderer->castsShadows);
    ASSERT_TRUE(renderer->node->Get<BakeSettings>()->isStatic);
    ASSERT_FALSE(renderer->node->Get<BakeSettings>()->motionVectors);
  }
  for (const Ref<Image>& image : editor->canvas->GetAllInSubtree<Image>()) ASSERT_TRUE(image->material);
}

using ThumbGeneratorTest = GameTest;

TEST_F(ThumbGeneratorTest, PicturesEveryElementAndEnds) {
  options.scene = "thumbnails";
  Start();

  // This scene works without input and quits by itself, so quitting is the sign that the pictures
  // are done.
  ASSERT_TRUE(RunUntil([&] { return driver->HasQuit(); }, 30));

  for (const auto& [category, elements] : dicOfListOfHouseElements) {
    for (const ElementPtr& element : elements) {
      const Path file = options.home / "Sprites" / fmt::format("{}_{}.png", element->refToModel->name, element->XML_ID);
      const TexturePtr picture = Texture::FromPng(Files::Read(file).value_or(""));
      ASSERT_TRUE(picture) << file;
      // Counts the pixels equal to the first one. If that were all of them, the picture would be a
      // single flat colour with no element in it.
      EXPECT_LT(std::ranges::count(picture->Pixels(), picture->Pixels().front()), std::ssize(picture->Pixels()))
          << file;
    }
  }
}

}  // namespace
}  // namespace sorvane
