/*
 * Checks the picture that the player can share, from the scaling of single pixels to the file
 * written after a tap. The first tests paint small textures in plain colours and work on them
 * without a shop; the last two open one and press the share button. Rows count from the bottom, so
 * high values of y are the top of a picture.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "interface/share/ScreenShotManager.h"
#include "interface/share/TextureScale.h"
#include "support/ShopInterfaceTest.h"

namespace sorvane {
namespace {

constexpr Color32 red{255, 0, 0, 255};
constexpr Color32 blue{0, 0, 255, 255};

TEST(TextureScaleTest, BlendsOrRepeatsEveryRowEvenOfASourceOnePixelWide) {
  // One pixel wide and two high, red below and blue above, so there is no neighbour to the right
  // to blend with.
  Texture smooth(1, 2, red);
  smooth.SetPixel(0, 1, blue.ToColor());
  Texture blocky = smooth;

  constexpr int rows = 50;
  TextureScale::Bilinear(smooth, 3, rows);
  TextureScale::Point(blocky, 3, rows);
  for (int y = 0; y < rows; ++y) {
    // Blue grows with the row, y / 50: half at row 25 and 0.98 at row 49. The unblended copy
    // changes at once from red to blue at row 25.
    EXPECT_NEAR(smooth.GetPixel(2, y).b, static_cast<float>(y) / rows, 0.01F) << y;
    EXPECT_EQ(Color32::From(blocky.GetPixel(2, y)), y < rows / 2 ? red : blue) << y;
  }
}

using PictureTrimTest = EngineTest;

TEST_F(PictureTrimTest, TheFrameKeepsItsCornersStretchesItsEdgesAndCutsWhatLiesOutside) {
  // A border of 4 on each side leaves one pixel in the middle of the 9 by 9 art.
  const auto art = std::make_shared<Texture>(9, 9, red);
  art->SetPixel(8, 8, Colors::clear);
  art->SetPixel(1, 3, Colors::green);
  Texture picture(30, 20, blue);
  ScreenShotManager::ApplyPaspartuOnTexture(*Sprite::Of(art, Insets::All(4)), picture);

  EXPECT_EQ(picture.GetPixel(29, 19).a, 0);
  // The green pixel of row 3 reaches row 15, the last one below the upper corner, because the edge
  // between the corners is stretched.
  EXPECT_EQ(picture.GetPixel(1, 15), Colors::green);
  EXPECT_EQ(Color32::From(picture.GetPixel(26, 10)), red);
  // The right border begins at column 26, which is 30 - 4. One column further in, the picture
  // shows through although the art's middle is red.
  EXPECT_EQ(Color32::From(picture.GetPixel(25, 10)), blue);
}

TEST_F(PictureTrimTest, TheLogoLandsWhereItIsToldAtItsShareOfTheWidth) {
  const Ref<ScreenShotManager> camera = Node::Create("Camera")->Add<ScreenShotManager>();
  camera->logoSprite = Sprite::Of(std::make_shared<Texture>(40, 20, red));
  // At 100 pixels wide the logo takes a tenth, 10, and keeps its shape with 5 rows. Centred it
  // would start at 45 and 27.5, which rounds to 28; at the top it starts at 60 - 5 = 55.
  const std::vector<std::pair<PositionOfLogo, glm::ivec2>> corners = {
      {PositionOfLogo::UpperLeft, {0, 55}}, {PositionOfLogo::Center, {45, 28}}, {PositionOfLogo::BottomRight, {90, 0}}};
  for (const auto& [position, corner] : corners) {
    Texture picture(100, 60, blue);
    camera->logoPosition = position;
    camera->ApplyLogoToTexture(picture);
    // Fifty red pixels in all and fifty within the expected box mean that none lie elsewhere.
    EXPECT_EQ(std::ranges::count(picture.Pixels(), red), 10 * 5);
    EXPECT_EQ(std::ranges::count(picture.Cropped(corner.x, corner.y, 10, 5)->Pixels(), red), 10 * 5);
  }
}

using SharePictureTest = ShopInterfaceTest;

TEST_F(SharePictureTest, ShowsTheShopInItsFrameWithoutTheInterface) {
  options.width = 1920;
  options.height = 1080;
  OpenAt(2);
  const Ref<Node> canvas = Scene::Find("Canvas");
  // Covers the whole interface in blue, so a picture taken with it would show the colour. It lets
  // the pointer through, or the share button could not be tapped.
  UiRect::AddChild(canvas, "Cover")->Stretch().node->Add<Image>(nullptr, blue.ToColor())->blocksPointer = false;
  Tap("ShareBtn");

  const TexturePtr picture = Texture::FromPng(Files::Read(options.home / "screenImage.png").value());
  ASSERT_EQ(picture->Width(), 1024);
  // The width is brought to 1024 and the height follows: 1080 * 1024 / 1920 = 576.
  ASSERT_EQ(picture->Height(), 576);
  EXPECT_EQ(std::ranges::count(picture->Pixels(), blue), 0);
  EXPECT_EQ(picture->GetPixel(0, 0).a, 0);
  EXPECT_EQ(picture->GetPixel(500, 10), picture->GetPixel(10, 300));
  EXPECT_TRUE(canvas->Get<Canvas>()->Enabled());
}

TEST_F(SharePictureTest, APictureThatCannotBeWrittenIsReportedAndTheInterfaceComesBack) {
  OpenAt(2);
  // A folder with something in it stands at the picture's path, so the file cannot be written.
  std::filesystem::create_directories(options.home / "screenImage.png/taken");
  const LogCapture log;
  Tap("ShareBtn");
  EXPECT_TRUE(log.Has("could not be saved"));
  // The tap needs the interface back on the screen, after it was hidden for the picture.
  Tap("ScreenShot/Card/Close");
  EXPECT_FALSE(Menus().screenShotMenu->Shown());
}

}  // namespace
}  // namespace sorvane
