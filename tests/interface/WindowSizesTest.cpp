#include "content/panels/HostCards.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "interface/camera/CameraManager.h"
#include "support/DesignerTest.h"
#include "support/FurnishingTest.h"

namespace sorvane {
namespace {

/// Smaller than this in pixels, a word has to be guessed at.
constexpr float readableHeight = 11;

/// The shown texts of the canvases over the screen that are smaller than readable, with their sizes in pixels.
std::vector<std::string> UnreadableTexts() {
  std::vector<std::string> small;
  const std::function<void(const Node&)> visit = [&](const Node& node) {
    if (!node.ActiveSelf()) return;
    const Ref<Canvas> canvas = node.Get<Canvas>();
    if (canvas && canvas->mode != Canvas::Mode::Overlay) return;
    const Ref<Text> text = node.Get<Text>();
    if (text && text->Enabled() && !text->text.empty()) {
      const float pixels = text->Layout().size * node.WorldScale().y;
      if (pixels < readableHeight) small.push_back(node.Path() + " " + std::to_string(pixels));
    }
    for (const auto& child : node.OwnedChildren()) visit(*child);
  };
  for (const Ref<Node>& top : Scene::Root().Children()) {
    if (top->Get<Canvas>()) visit(*top);
  }
  return small;
}

/// A home outside the player's own folder is shown whole, so its path can be long.
const Path farPicture = "/srv/shared-homes/a-player-with-a-rather-long-name/sorvane/host/shared-picture.png";

/// A new player, so that the welcome is on the screen too.
class ShopWindow : public GameTest {
 protected:
  void Open(int width, int height) {
    options.width = width;
    options.height = height;
    options.seed = 1;
    Start();
    Drive("until shown Tutorial/Wellcome 8\nwait 1");
  }

  /// Where the corners of the main room lie on the screen; its tiles run from 10 to 70 in x and from 10 to 90 in z.
  static std::vector<Vec2> MainRoomCorners() {
    std::vector<Vec2> corners;
    for (const Vec3& corner : {Vec3{5, 0, 5}, Vec3{75, 0, 5}, Vec3{5, 0, 95}, Vec3{75, 0, 95}}) {
      corners.push_back(SC::cameraManager->mainCamera->WorldToScreen(corner));
    }
    return corners;
  }

  static bool OnScreen(const Vec2& point) {
    return point.x >= 0 && point.y >= 0 && point.x <= Screen::Width() && point.y <= Screen::Height();
  }
};

TEST_F(ShopWindow, EveryTextIsReadableInTheSmallestWindow) {
  Open(320, 320);
  EXPECT_THAT(UnreadableTexts(), testing::IsEmpty());
  Drive("tap Wellcome/Card/GoOn\nuntil shown Tutorial/Move 2\nwait 1");
  EXPECT_THAT(UnreadableTexts(), testing::IsEmpty());
}

TEST_F(ShopWindow, ALongPathToASharedPictureStaysReadableInTheSmallestWindow) {
  Open(320, 320);
  TellWherePictureIs(farPicture, true);
  Drive("wait 1");
  EXPECT_THAT(UnreadableTexts(), testing::IsEmpty());
}

/// Every panel that a player of a full shop opens, each with its lists and cards filled.
class FullShopWindow : public GameTest {};

TEST_F(FullShopWindow, EveryPanelIsReadableInTheSmallestWindow) {
  UseHome("full-shop");
  options.width = 320;
  options.height = 320;
  Start();
  Drive("until shown Gems/Image/PlusBtn 10\nwait 1");
  const struct {
    std::string open, close;
  } panels[] = {
      {"tap OnTopMenu/Gems", "key escape"},
      {"tap OnTopMenu/Money", "tap TransferMoney/Card/Close"},
      {"tap QuestsBtn", "key escape"},
      {"tap TryClothesBtn", "key escape"},
      {"tap StorageBtn\nwait 1\ntap FreeSlot_0\nwait 1\ntap \"Petal & Pin\"", "key escape"},
      {"tap ShareBtn", "key escape"},
      {"tap SettingsBtn\nwait 1\ntap PrivacyBtn", "key escape"},
      {"tap InsertElementBtn\nwait 1\ntap Inside/Racks", "key escape\nwait 1\nkey escape"},
  };
  for (const auto& [open, close] : panels) {
    Drive(open + "\nwait 1.5");
    EXPECT_THAT(UnreadableTexts(), testing::IsEmpty()) << open;
    Drive(close + "\nwait 1.5");
  }
}

TEST_F(ShopWindow, TheWholeShopStaysInViewWhenTheWindowIsResized) {
  Open(1280, 720);
  for (const std::string size : {"960x1400", "2400x600", "1000x1000", "1280x720"}) {
    Drive("size " + size + "\nwait 0.5");
    for (const Vec2& corner : MainRoomCorners())
      EXPECT_TRUE(OnScreen(corner)) << size << " " << corner.x << "," << corner.y;
  }
  Drive("expect shown Wellcome/Card/GoOn\ntap Wellcome/Card/GoOn\nuntil shown Tutorial/Move 2");
}

class FurnishingWindow : public FurnishingTest {};

TEST_F(FurnishingWindow, EveryTextOfTheCountersAndListsIsReadableInTheSmallestWindow) {
  options.width = 320;
  options.height = 320;
  Open();
  EXPECT_THAT(UnreadableTexts(), testing::IsEmpty());
  Drive("tap InsertElementBtn\nwait 1");
  EXPECT_THAT(UnreadableTexts(), testing::IsEmpty());
  Drive("tap Inside/Racks\nwait 1");
  EXPECT_THAT(UnreadableTexts(), testing::IsEmpty());
}

class DesignerWindow : public Kestrova::DesignerTest {};

TEST_F(DesignerWindow, TheFigureAndEveryTextFitATallNarrowWindow) {
  options.width = 300;
  options.height = 1000;
  Open();
  EXPECT_THAT(UnreadableTexts(), testing::IsEmpty());
  const Ref<Camera> camera = Camera::Main();
  // Her hands, held out at her sides, are a little less than a quarter of a unit from her middle.
  for (const float side : {-0.25F, 0.25F}) {
    const Vec3 seen =
        camera->WorldToViewport(camera->node->Position() + camera->node->Right() * side + camera->node->Forward());
    EXPECT_THAT(seen.x, testing::AllOf(testing::Gt(0), testing::Lt(1))) << side;
  }
}

TEST_F(DesignerWindow, ALongPathToASharedPictureStaysReadableInTheSmallestWindow) {
  options.width = 432;
  options.height = 768;
  Open();
  TellWherePictureIs(farPicture, true);
  Drive("wait 1");
  EXPECT_THAT(UnreadableTexts(), testing::IsEmpty());
}

}  // namespace
}  // namespace sorvane
