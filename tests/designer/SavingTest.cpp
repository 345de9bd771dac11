/*
 * Takes designs through saving, listing, loading, sharing, deleting and publishing. One save
 * leaves a design file, pictures, an order and an entry in the list, all tied together by the
 * design's id, and the tests check that these still agree after a restart or when one of them is
 * damaged, gone or impossible to write. Calling Open again stands for the restart, so what is
 * there afterwards has to come from the files. Designs saved without a store have negative ids.
 * Where trouble is provoked on purpose, a LogCapture is held meanwhile.
 */
#include <functional>

#include "designer/interface/MenuMenager.h"
#include "designer/model/export/ModelMenager.h"
#include "designer/model/export/Orders.h"
#include "engine/platform/Settings.h"
#include "support/DesignerTest.h"
#include "support/FurnishingTest.h"

namespace sorvane::Kestrova {
namespace {

using GlobalVariables::dress;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Saving : public DesignerTest {
 protected:
  void SetUp() override {
    Open();
    BeginDesign();
  }

  // A file that is not there makes value() throw, which fails the test at once instead of
  // comparing an empty picture.
  static TexturePtr Picture(const Path& file) { return Texture::FromPng(Files::Read(file).value()); }

  const std::string saved = "SAVED DESIGN";
};

TEST_F(Saving, ADesignComesBackAfterARestartJustAsItWas) {
  OpenPart(Keys::bottoms);
  Pick(3);
  PickPattern(4);
  const AccessoryPtr stone = SetRhinestone({270, 560});
  stone->Turn(40);
  stone->Resize(4.5F);
  // Place and skirt are kept as plain values, because after the restart the dress is made up of
  // new objects and the old ones say nothing about the files.
  const Vec3 place = stone->refToModel->LocalPosition();
  const int skirt = dress->dressBottom->id;
  ShowWholeFigure();
  Manager<ModelMenager>()->sellPrice->SetValue("77");
  Save();
  EXPECT_EQ(PopUp(), saved);

  Open();
  Load(1);
  EXPECT_EQ(dress->dressBottom->id, skirt);
  EXPECT_EQ(dress->dressBottom->refToDressMat->id, GlobalVariables::patterns.list[4]->id);
  ASSERT_THAT(dress->dressBottom->listOfAccessories, testing::SizeIs(1));
  const Accessories& again = *dress->lisOfAccessories.at(0);
  EXPECT_THAT(again.refToModel->LocalPosition(), IsNear(place));
  EXPECT_FLOAT_EQ(again.rotationZ, 40);
  EXPECT_THAT(again.Model()->LocalScale(), IsNear(Vec3{4.5F}));
  EXPECT_EQ(Manager<ModelMenager>()->sellPrice->Value(), "77");

  // Saved again, it keeps its id and its store.
  Save();
  // A second save of a loaded design must replace it; a list of 1 and 2 would mean that it had
  // been taken for a new one.
  EXPECT_THAT(ListedIds(), ElementsAre(1));
  EXPECT_EQ(Orders::StoreOf(*Orders::Find(1))->nameOfStore, "Petal & Pin");
}

TEST_F(Saving, ADesignWhoseOrderIsGoneIsSavedAgainUnderItsOwnId) {
  Save();
  Drive("wait 4");
  // Only the order goes. The design file and its entry in the list stay, so the design can still
  // be loaded but has nothing to tell it which store it was for.
  Orders::Delete(1);
  ASSERT_TRUE(Parser::SaveClothOrders());

  Open();
  Load(1);
  Save("MarinaBay");
  Drive("wait 4");
  EXPECT_THAT(ListedIds(), ElementsAre(1));
  ASSERT_TRUE(Orders::Find(1));
  EXPECT_EQ(Orders::StoreOf(*Orders::Find(1))->nameOfStore, "Marina Bay");
  EXPECT_TRUE(Files::Exists(DesignFiles::OrderThumb(1)));
  // A design file under the next id would show that the save had given up id 1 because its order
  // was missing.
  EXPECT_FALSE(Files::Exists(DesignFiles::Design(2)));
}

TEST_F(Saving, ANewDesignTakesNoIdThatAFileOrAnOrderHas) {
  // Id 1 is taken by a file that no list mentions and id 2 by an order that has no file, so a
  // search through only one of the two would hit the other. The first free id is 3.
  ASSERT_TRUE(Files::Write(DesignFiles::Design(1), "somebody's"));
  // A copy, so that giving it the id 2 leaves the shipped order 1001 as it is.
  const ClothesOrderPtr other = Orders::Find(1001)->Copy();
  other->XML_ID = 2;
  Orders::Put(other);
  Save();
  BeginDesign();
  Save("NoStore");

  EXPECT_THAT(ListedIds(), ElementsAre(3, -25));
  EXPECT_EQ(Files::Read(DesignFiles::Design(1)), "somebody's");
  EXPECT_EQ(Orders::Find(2), other);
  // A design for no store goes among the standard clothes, under its negative id.
  EXPECT_THAT(GlobalVariables::listOfStandardClothes, testing::Contains(Orders::Find(-25)));
}

TEST_F(Saving, AFieldThatIsNoWholeNumberStopsTheSaveAndIsMarked) {
  const Ref<InputField> price = Manager<ModelMenager>()->price;
  // Nothing, a sign, a fraction, a word, and a number of digits only that is too large:
  // 99999999999 is beyond 2147483647, the most that a 32-bit int holds.
  for (const char* wrong : {"", "-1", "1.5", "ten", "99999999999"}) {
    SCOPED_TRACE(wrong);
    price->SetValue(wrong);
    Save();
    Drive("expect shown Price/Wrong\nexpect hidden SellPrice/Wrong\ntap Buttons/Ok\nwait 1");
    // Not even the folder may have been made: the fields have to be checked before the first file
    // is written, or a refused save would leave half a design behind.
    EXPECT_FALSE(std::filesystem::exists(DesignFiles::Folder()));
    EXPECT_FALSE(Files::Exists(DesignFiles::ExportedOrders()));
  }
}

TEST_F(Saving, SuccessIsNotClaimedWhenOneFileCannotBeWritten) {
  // A folder now has the name that the thumbnail needs. As it is not empty, it can be neither
  // overwritten by a file nor removed as an empty one, so this one write fails while the others
  // can succeed.
  std::filesystem::create_directories(DesignFiles::OrderThumb(1) / "in the way");
  const LogCapture log;
  Save();
  EXPECT_THAT(PopUp(), testing::Not(testing::AnyOf(saved, "")));
}

TEST_F(Saving, TheThumbnailShowsTheDressWithItsAccessoriesOnATransparentGround) {
  Save();
  BeginDesign();
  OpenPart(Keys::bottoms);
  SetRhinestone({270, 560})->Resize(6);
  ShowWholeFigure();
  Save();

  const TexturePtr plain = Picture(DesignFiles::OrderThumb(1));
  const TexturePtr adorned = Picture(DesignFiles::OrderThumb(2));
  EXPECT_EQ(adorned->GetPixel(2, 2).a, 0);
  EXPECT_EQ(adorned->GetPixel(128, 128).a, 1);
  int ofTheStone = 0;
  for (std::size_t index = 0; index < plain->Pixels().size(); ++index) {
    const Color32 pixel = adorned->Pixels()[index];
    // Both designs are the same but for the stone, so a pixel that is greener by more than 50 of
    // 255 belongs to it. Pixels not fully opaque are left out, since on the soft outline the two
    // pictures might differ for other reasons.
    if (pixel.a == 255 && pixel.g > plain->Pixels()[index].g + 50) ++ofTheStone;
  }
  EXPECT_GT(ofTheStone, 20);
}

TEST_F(Saving, AnExportedThumbnailIsFramedAsTheShopsOwnAre) {
  constexpr int side = 256;
  constexpr int withinPixels = 4;
  // The box starts inside out, with left at 256 and right at 0, so that the first opaque pixel
  // sets all four sides. A picture with nothing opaque keeps left greater than right.
  struct Box {
    int left = side;
    int right = 0;
    int low = side;
    int high = 0;
  };
  const auto opaque = [](const Texture& picture) {
    Box box;
    for (int y = 0; y < picture.Height(); ++y) {
      for (int x = 0; x < picture.Width(); ++x) {
        // Below half opacity a pixel counts as ground, which keeps the soft outline from widening
        // the box.
        if (picture.GetPixel(x, y).a < 0.5F) continue;
        box = {std::min(box.left, x), std::max(box.right, x), std::min(box.low, y), std::max(box.high, y)};
      }
    }
    return box;
  };
  // What stands highest on the card: the gilt knob of the dummy that the dress is shown on.
  const auto crown = [](const Texture& picture, const Box& box) {
    Color sum = Colors::clear;
    for (int y = box.high - 4; y <= box.high; ++y) {
      for (int x = box.left; x <= box.right; ++x) {
        const Color pixel = picture.GetPixel(x, y);
        // Each pixel weighs as much as it is opaque, and the alpha of the sum gathers the weights:
        // a half transparent pixel adds half its colour and 0.5, a clear one nothing.
        sum = sum + pixel.WithAlpha(1) * pixel.a;
      }
    }
    // Dividing by the gathered weight gives the mean colour. The top row of the box has a pixel of
    // at least half opacity, so the weight is not zero for a picture with anything opaque in it.
    return sum * (1 / sum.a);
  };
  // Strong red with much less blue: (0.9, 0.7, 0.3) passes because 0.3 is below 0.54, while white
  // fails because 1 is not below 0.6.
  const auto gilt = [](const Color& color) { return color.r > 0.6F && color.b < color.r * 0.6F; };
  const TexturePtr shippedPicture = Picture(options.data / "Resources/OrderThumbs/Dresses/Order_1001.png");
  const Box shipped = opaque(*shippedPicture);
  // The shipped card is measured first, so that a test of the knob's colour which did not fit even
  // that card would be noticed here.
  ASSERT_TRUE(gilt(crown(*shippedPicture, shipped)));

  // A new design wears the first part of each kind, as the shop's first dress does, so it takes the same room.
  Save();
  Drive("wait 4");
  const TexturePtr first = Picture(DesignFiles::OrderThumb(ListedIds().back()));
  ASSERT_EQ(first->Width(), side);
  const Box same = opaque(*first);
  EXPECT_NEAR(same.left, shipped.left, withinPixels);
  EXPECT_NEAR(same.right, shipped.right, withinPixels);
  EXPECT_NEAR(same.low, shipped.low, withinPixels);
  EXPECT_NEAR(same.high, shipped.high, withinPixels);
  EXPECT_TRUE(gilt(crown(*first, same)));
  BeginDesign();

  // A long skirt and a short one, both turned away a little.
  for (const int skirt : {1, 3}) {
    SCOPED_TRACE(skirt);
    OpenPart(Keys::bottoms);
    Pick(skirt);
    ShowWholeFigure();
    Drive("drag 150 500 250 500 0.4\nwait 1");
    Save();
    Drive("wait 4");
    const TexturePtr thumb = Picture(DesignFiles::OrderThumb(ListedIds().back()));
    const Box dress = opaque(*thumb);
    EXPECT_NEAR(dress.low, shipped.low, withinPixels);
    EXPECT_NEAR(dress.high, shipped.high, withinPixels);
    // A centred dress has its sides mirrored, as 60 and 195 add up to 255. Moving it by 4 pixels
    // changes both sides and so the sum by 8, hence the doubled tolerance. The width itself is not
    // compared, as the skirts differ.
    EXPECT_NEAR(dress.left + dress.right, side - 1, 2 * withinPixels);
    EXPECT_TRUE(gilt(crown(*thumb, dress)));
    BeginDesign();
  }
}

TEST_F(Saving, SharingSaysWhereThePictureIs) {
  Open();
  BeginDesign();
  Drive("tap ShareDesignBtn\nwait 2\ntap SharePictureBtn\nwait 1\nexpect shown PictureCard/Saved/Card/OkBtn");
  EXPECT_THAT(Scene::Find("PictureCard")->Find("Saved/Card/Path")->Get<Text>()->text,
              testing::EndsWith("/host/shared-picture.png"));
  EXPECT_TRUE(Files::Read(options.home / "host/shared-picture.png"));
  Drive("expect text PictureCard/Saved/Card/_pictureSaved Your picture is saved\ntap OkBtn\nwait 1");
  EXPECT_FALSE(Scene::Find("PictureCard"));

  // The back key takes the card away, and only the card.
  Drive("tap ShareDesignBtn\nwait 2\ntap SharePictureBtn\nwait 1\nexpect shown PictureCard/Saved/Card/OkBtn");
  const std::string under = Manager<MenuMenager>()->CurrentMenu->node->name;
  Drive("key escape\nwait 1");
  EXPECT_FALSE(Scene::Find("PictureCard"));
  // Had the back key reached the menu beneath as well, another menu would be the current one now.
  EXPECT_EQ(Manager<MenuMenager>()->CurrentMenu->node->name, under);
}

TEST_F(Saving, PicturesStayInsideAWideWindow) {
  // The size is read when the game opens, so it is set before the second Open.
  options.width = 1440;
  options.height = 810;
  Open();
  BeginDesign();
  Drive("tap ShareDesignBtn\nwait 1.5\nkey escape\nwait 1.5");
  Save();
  EXPECT_EQ(Picture(options.home / "SaveForShareInstagram.png")->Height(), 810);
  const TexturePtr listed = Picture(DesignFiles::Picture(1));
  EXPECT_EQ(listed->Height(), 256);
  // The first and last rows are both looked at, because a picture fitted into the frame with dark
  // bars above and below would still have the right height.
  EXPECT_GT(listed->GetPixel(64, 255).r, 0.2F);
  EXPECT_GT(listed->GetPixel(64, 0).r, 0.2F);
}

TEST_F(Saving, ADesignThatCannotBeLoadedChangesNothing) {
  OpenPart(Keys::bottoms);
  Pick(3);
  SetRhinestone({270, 560});
  ShowWholeFigure();
  Save();
  // The file stays well formed and only names a part that the dress does not have, so the trouble
  // comes to light when the content is used and not when the XML is read.
  EditFile(DesignFiles::Design(1), "OnDressPart=\"DressBottoms\"", "OnDressPart=\"Hat\"");
  const std::optional<std::string> file = Files::Read(DesignFiles::Design(1));
  BeginDesign();
  Drive("tap BackBtn/Back\nwait 4");
  // Taken after the failed load's starting point is reached, so that any part already exchanged
  // before the load gave up would show as a difference in the text.
  const std::string present = DesignAsText();

  const LogCapture log;
  Load(1);
  EXPECT_THAT(PopUp(), testing::Not(testing::AnyOf(saved, "")));
  EXPECT_TRUE(Manager<MenuMenager>()->Shows("Load"));
  EXPECT_EQ(DesignAsText(), present);
  EXPECT_EQ(Files::Read(DesignFiles::Design(1)), file);
}

TEST_F(Saving, ABadEntryOfTheListIsSkippedAndTheOthersAreKept) {
  ASSERT_TRUE(Files::Write(DesignFiles::List(), R"(<saves>
    <saveItem indexName="4" date="31.01.2027 12:00:00"/>
    <saveItem indexName="five" date="31.01.2027 12:00:00"/>
    <saveItem indexName="6" date="31.02.2027 12:00:00"/>
    <saveItem indexName="-9" date="01.02.2027 03:04:05"/></saves>)"));
  const LogCapture log;
  Parser::ParseSaveItems();
  EXPECT_THAT(log.warnings, ElementsAre(AllOf(HasSubstr("line 3"), HasSubstr("line 4"))));
  EXPECT_THAT(ListedIds(), ElementsAre(4, -9));

  // An entry saved again moves to the end of the list, so 4 now follows -9. Its hour, 15, is
  // written as 03.
  ASSERT_TRUE(Parser::SaveSaveItems({4, {2027, 3, 1, 15, 4, 5}}));
  EXPECT_THAT(ListedIds(), ElementsAre(-9, 4));
  EXPECT_THAT(Files::Read(DesignFiles::List()).value(), HasSubstr("01.03.2027 03:04:05"));
}

TEST_F(Saving, ADamagedListIsRecoveredFromItsCopyElseFromTheDesignsThere) {
  Save();
  BeginDesign();
  Save();
  const std::string design = Files::Read(DesignFiles::Design(1)).value();
  // Everyday outfits keep their files when they are deleted; only the mark tells.
  ASSERT_TRUE(Files::Write(DesignFiles::Design(-3), design) && Files::Write(DesignFiles::Design(-4), design));
  Settings::SetString(DesignFiles::DeletedKey(-3), DesignFiles::deletedMark);
  // A name without a number gives no id, so the search through the folder has to pass over it.
  ASSERT_TRUE(Files::Write(DesignFiles::Folder() / "Design_x.xml", design));
  const Path previous = Files::PreviousOf(DesignFiles::List());
  const std::optional<std::string> kept = Files::Read(previous);
  EXPECT_THAT(kept.value_or(""), HasSubstr("indexName=\"1\""));

  // Well formed, but the second entry lies inside the first, where a reader that looks only at the
  // top level would lose it without a word.
  const std::string misplaced = R"(<saves><saveItem indexName="1" date="31.01.2027 12:00:00"><saveItem
      indexName="2" date="31.01.2027 12:00:00"/></saveItem></saves>)";
  // The damages run from a list cut short to one that is gone. The third stretches the file to 2
  // to the power of 40 bytes, far too much to read into memory. The last two take the copy away as
  // well, which leaves the design files as the only source.
  for (const auto& damage : std::initializer_list<std::function<void()>>{
           [&] { ASSERT_TRUE(Files::Write(DesignFiles::List(), "<saves><saveIt")); },
           [&] { ASSERT_TRUE(Files::Write(DesignFiles::List(), misplaced)); },
           [&] { std::filesystem::resize_file(DesignFiles::List(), std::uintmax_t{1} << 40); },
           [&] { ASSERT_TRUE(Files::Remove(previous) && Files::Write(DesignFiles::List(), "")); },
           [&] { ASSERT_TRUE(Files::Remove(previous) && Files::Remove(DesignFiles::List())); },
       }) {
    damage();
    Open();
    EXPECT_THAT(ListedIds(), testing::UnorderedElementsAre(1, 2, -4));
    // The list is read once more because a repair that added the found designs again, or was never
    // written down, would show only now.
    Parser::ParseSaveItems();
    EXPECT_THAT(ListedIds(), testing::UnorderedElementsAre(1, 2, -4));
    // The copy may have been removed or replaced in this round, and the next damage needs it as it
    // was.
    if (kept) {
      ASSERT_TRUE(Files::Write(previous, *kept));
    }
  }
  Load(2);
  EXPECT_EQ(PopUp(), "");
}

TEST_F(Saving, ANewDesignAfterTheLargestIdStillReadsBack) {
  Save();
  const std::string design = Files::Read(DesignFiles::Design(1)).value();
  // Counting on from the largest listed id works in the first round. In the second there is no
  // higher id within the bounds, so the new design must be given one in some other way.
  for (const int largest : {100'000'000, DesignFiles::largestId}) {
    SCOPED_TRACE(largest);
    ASSERT_TRUE(Files::Write(DesignFiles::Design(largest), design));
    ASSERT_TRUE(Parser::SaveSaveItems({largest, Clock::ToLocal(Clock::Now())}));
    const std::vector<int> before = ListedIds();
    BeginDesign();
    Save();
    const std::vector<int> after = ListedIds();
    ASSERT_EQ(after.size(), before.size() + 1);

    // Set up before Open, so that an entry which the reader would refuse shows as a warning.
    const LogCapture log;
    Open();
    EXPECT_THAT(log.warnings, IsEmpty());
    EXPECT_EQ(ListedIds(), after);
    EXPECT_THAT(after.back(),
                testing::AllOf(testing::Ge(-DesignFiles::largestId), testing::Le(DesignFiles::largestId)));
  }
}

TEST_F(Saving, DeletingRemovesTheDesignsOwnFilesAndNoneOutsideTheirFolders) {
  Save();
  const Path texture = DesignFiles::PartTexture("1_Dresses_DressBottom").value();
  const Path outside = options.data / "Resources/Sprites/Logo.png";
  ASSERT_TRUE(Files::Exists(texture) && Files::Exists(outside));
  // The name now climbs out of the folder of textures to a picture that ships with the game.
  // Deleting the design must take away its own files without following such a name.
  Orders::Find(1)->desingOfParts.front()->nameOfDiffuseTex = "../../Sprites/Logo";

  Drive("tap LoadDesign\nwait 1.5\ntap Buttons/Delete\nwait 1");
  EXPECT_TRUE(Files::Exists(outside));
  for (const Path& file : {texture, DesignFiles::Design(1), DesignFiles::Picture(1), DesignFiles::OrderThumb(1)}) {
    EXPECT_FALSE(Files::Exists(file)) << file;
  }
  Open();
  EXPECT_THAT(ListedIds(), IsEmpty());
  EXPECT_FALSE(Orders::Find(1));
}

TEST_F(Saving, ADressThatTheShopCouldNotShowIsNotPublished) {
  const Path shops = options.data / "Resources/XML/ClothOrders.xml";
  const std::optional<std::string> before = Files::Read(shops);
  EXPECT_THROW(Orders::Publish(), FatalError);
  Manager<ModelMenager>()->createTextures->SetOn(false);
  Save();
  // With textures switched off, the order is saved without the picture that the shop would need,
  // and the refusal has to name the dress and come before anything is written to the shop's file.
  EXPECT_THAT(Orders::Publish, testing::ThrowsMessage<FatalError>(HasSubstr("dress 1 lacks the texture")));
  EXPECT_EQ(Files::Read(shops), before);
}

}  // namespace
}  // namespace sorvane::Kestrova
