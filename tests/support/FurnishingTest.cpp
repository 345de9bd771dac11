/*
 * Takes the shop past its tutorial and furnishes it by calling the house, editor and paint
 * managers directly, without taps. Placing has two stages: an element is started and moved, then
 * confirmed. The managers are reached through static pointers, so the game has to be open first.
 */
#include "support/FurnishingTest.h"

#include "core/Lists.h"
#include "core/SaveManager.h"
#include "interface/camera/CameraManager.h"
#include "interface/lists/ScrollManger.h"
#include "simulation/economy/MoneyManager.h"
#include "world/HouseManager.h"

namespace sorvane {

FurnishingTest::FurnishingTest() {
  // Counted back from the clock the game will start with, so it stays one minute in the past
  // whatever that is.
  const std::string rewarded = Clock::Format(options.now - std::chrono::minutes(1));
  options.settings = {"tutorial=Finished", "level=29", "money=" + std::to_string(startCoins), "RewardedDay=1",
                      "RewardedDate=" + rewarded};
}

void FurnishingTest::Open() {
  Start();
  ASSERT_TRUE(RunUntil([] { return SC::cameraManager->finishStartLerpingRot; }, 5));
  Wait(0.1F);
  // The settings are for the first start only. Opening again after a quit must not reset the level
  // and the coins.
  options.settings.clear();
}

ElementPtr FurnishingTest::Pick(const std::string& category, int xmlId, const Vec3& at) {
  SC::houseManager->StartPlacing(GlobalVariables::dicOfDicOfHouseElements.At(category).At(xmlId));
  // Moves the element that the line above made the current one.
  Editor().MoveElement(at);
  return GlobalVariables::house->currentSelectedElement;
}

ElementPtr FurnishingTest::Buy(const std::string& category, int xmlId, const Vec3& at) {
  ElementPtr element = Pick(category, xmlId, at);
  // A bad spot is reported, but the purchase is still tried and the element returned.
  EXPECT_TRUE(element->correctPostionOrRotation) << category << " cannot stand there";
  Editor().OkBtnPressed();
  return element;
}

void FurnishingTest::PickPaint(const HouseMaterialPtr& paint) {
  SC::scrollManger->SetCurrentSelectedHouseMaterial(paint);
  SC::scrollManger->ApplySelectedMaterial(true);
}

ElementPtr FurnishingTest::Placed(const std::string& category) {
  const auto ofCategory = [&](const ElementPtr& element) { return element->category == category; };
  // Floor elements come first; the wall list is searched only when the floor has none.
  const ElementPtr onFloor = FirstWhere(Storey().listOfElements, ofCategory);
  return onFloor ? onFloor : FirstWhere(Storey().listOfWallElements, ofCategory);
}

int FurnishingTest::Coins() { return MoneyManager::Instance()->Money(); }

std::string FurnishingTest::Snapshot() {
  XmlElement shop = SaveManager::HouseDocument();
  shop.Set("saved", "");
  std::erase_if(shop.children, [](const XmlElement& child) { return child.name == "Human"; });
  return shop.ToDocument();
}

void EditFile(const Path& file, std::string_view what, std::string_view with) {
  std::string text = Files::Read(file).value_or("");
  const std::size_t at = text.find(what);
  // An ASSERT leaves only this function: the test is marked failed, but its caller runs on.
  ASSERT_NE(at, std::string::npos) << what << " is not in " << file;
  ASSERT_TRUE(Files::Write(file, text.replace(at, what.size(), with)));
}

}  // namespace sorvane
