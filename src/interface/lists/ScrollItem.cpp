/*
 * Makes a list item show one record and keeps that record for later lookups and countdowns. The
 * setters for elements, materials, orders, shelves and quests clear the item first, so that it
 * holds one of them at a time; those for the names of a store or category leave the rest alone.
 * While `updateTime` is set, OnFrame counts a delivery or a design down, and the countdown drops
 * the flag once the wait is over.
 */
#include "interface/lists/ScrollItem.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/LanguageManager.h"
#include "core/Lists.h"
#include "core/SC.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "interface/ShopState.h"
#include "interface/lists/LazyLoader.h"
#include "interface/lists/ListNodes.h"
#include "interface/lists/ScrollManger.h"
#include "interface/lists/Thumbnails.h"
#include "simulation/people/HumanManager.h"
#include "simulation/quests/QuestManager.h"
#include "world/elements/ElementObject.h"

namespace sorvane::ScrollItemSorvane {
namespace {

using ListNodes::SetFill;
using ListNodes::Show;
using ListNodes::Write;

constexpr std::string_view coinTab = "Content_Price_Level/Coin";
constexpr std::string_view priceText = "Content_Price_Level/Coin/Price";
constexpr std::string_view expTab = "Content_Price_Level/ExpTab";
constexpr std::string_view expText = "Content_Price_Level/ExpTab/Experience";
constexpr std::string_view timeTab = "Content_Price_Level/TimeTab";
constexpr std::string_view timeText = "Content_Price_Level/TimeTab/Time";
// The bar is a child with the same name as its tab, hence the doubled ending.
constexpr std::string_view timeBar = "Content_Price_Level/TimeTab/TimeTab";

constexpr int millisecondsPerSecond = 1000;

// Zero seconds give an empty text, which SetCurrentHouseElement takes as a sign to hide the tab.
std::string TimeText(int seconds) { return ScrollItem::ParseTime(seconds * millisecondsPerSecond); }

/// The same kind of clothes as one she has on.
bool Worn(const ClothesOrder& order) {
  // Without a `humanManager` nothing counts as worn.
  return SC::humanManager && std::ranges::any_of(SC::humanManager->listOfUsedClothes,
                                                 [&](const ClothesOrderPtr& worn) { return worn->SameKind(order); });
}

bool QuestAsks(const std::string& category, int xmlId, QuestType type) {
  return SC::questManager && SC::questManager->HasFinishSubQuest(category, xmlId, type);
}

/// Answers whether the item is locked.
bool ShowLock(const Ref<Node>& item, int level) {
  // Nothing is locked in an authoring scene, and the player's level is not asked for there.
  const bool locked = !ShopState::InAuthoringScene() && ShopState::PlayerLevel() < level;
  Show(item, "Background_Lock", locked);
  Show(item, "Background", !locked);
  Show(item, "Lv", locked);
  Write(item, "Lv/level", std::to_string(level));
  return locked;
}

void ShowPrice(const Ref<Node>& item, int price, int exp, bool show) {
  Write(item, priceText, std::to_string(price));
  Write(item, expText, std::to_string(exp));
  Show(item, coinTab, show);
  Show(item, expTab, show);
}

void SetPicture(const Ref<Node>& item, const std::string& path) {
  if (const Ref<LazyLoader> loader = item->Get<LazyLoader>()) loader->SetPathForImage(path);
}

/// Shows how much of a wait is left; false once it is over.
bool CountDown(const Ref<Node>& item, std::string_view text, std::string_view bar, Moment start, int seconds) {
  // In a 32-bit int the milliseconds allow waits of up to 2,147,483 seconds, a little under 25
  // days.
  const int total = seconds * millisecondsPerSecond;
  const int elapsed = Clock::MillisecondsSince(start);
  if (elapsed >= total) return false;

  // The last half second rounds to no time at all, which would leave the bar without a text until the wait ends.
  const std::int64_t left = std::int64_t{total} - elapsed;
  const std::string time = ScrollItem::ParseTime(RoundToInt(static_cast<double>(left)));
  Write(item, text, time.empty() ? ScrollItem::ParseTime(millisecondsPerSecond) : time);
  // The bar grows with the time spent: 30 of 120 seconds gone fill a quarter of it.
  SetFill(item, bar, InverseLerp(0, static_cast<float>(total), static_cast<float>(elapsed)));
  return true;
}

}  // namespace

// Rounds to whole seconds and drops hours and minutes that lead with zero: 3,725,000 gives "1h 2m
// 5s" and 90,000 gives "1m 30s". Zero seconds are left out, so 3,600,000 gives "1h 0m " with a
// space at its end, and anything that rounds to zero gives an empty text.
std::string ScrollItem::ParseTime(int numOfMillSec) {
  const int total = RoundToInt(static_cast<double>(numOfMillSec) / millisecondsPerSecond);
  const int hours = total / 3600;
  const int minutes = total / 60 % 60;
  std::string seconds = total % 60 == 0 ? "" : fmt::format("{}s", total % 60);

  if (hours != 0) return fmt::format("{}h {}m {}", hours, minutes, seconds);
  if (minutes != 0) return fmt::format("{}m {}", minutes, seconds);
  return seconds;
}

// `updateTime` keeps its value, which does no harm: with both orders null, OnFrame has nothing to
// count down.
void ScrollItem::ClearScrollItem() {
  currentHouseElement = nullptr;
  currentHouseMaterial = nullptr;
  currentOrder = nullptr;
  currentOrderedClothes = nullptr;
  currentShelf = nullptr;
  currentQuest = nullptr;
  currentSlotId = ScrollManger::noSlot;
}

// Compares whichever record is set; a shelf or a quest never matches.
bool ScrollItem::Shows(int xmlId) const {
  const auto is = [&](const auto& record) { return record && record->XML_ID == xmlId; };
  return is(currentHouseElement) || is(currentHouseMaterial) || is(currentOrder) || is(currentOrderedClothes);
}

void ScrollItem::SetCurrentHouseElement(ElementPtr el) {
  ClearScrollItem();
  SetPicture(node, Thumbnails::Of(*el));
  Show(node, "QuestIndicator", QuestAsks(el->category, el->XML_ID, QuestType::Buy));

  const bool locked = ShowLock(node, el->unlockAfterLvl);
  ShowPrice(node, el->price, el->exp, !locked);
  const std::string time = TimeText(el->numOfSecForCreation);
  Write(node, timeText, time);
  Show(node, timeTab, !locked && !time.empty());

  node->name = el->refToModel->name;
  // Moved last, because the lines above still read `el`.
  currentHouseElement = std::move(el);
}

void ScrollItem::SetCurrentHouseMaterial(HouseMaterialPtr el) {
  ClearScrollItem();
  SetPicture(node, Thumbnails::Of(*el));
  Show(node, "QuestIndicator", QuestAsks(el->category, el->XML_ID, QuestType::Buy));

  // OwnedLike needs the house, so the authoring scene is ruled out before it is called.
  const bool owned = !ShopState::InAuthoringScene() && Holds(ScrollManger::OwnedLike(*el), el->XML_ID);
  const bool locked = ShowLock(node, el->unlockAfterLvl);
  // A price shows only for what can still be bought: neither locked nor owned.
  ShowPrice(node, el->price, el->exp, !locked && !owned);
  Show(node, timeTab, false);
  Show(node, "Owned", owned && !locked);
  currentHouseMaterial = std::move(el);
}

void ScrollItem::SetCurrentOrder(ClothesOrderPtr order) {
  ClearScrollItem();
  SetPicture(node, Thumbnails::Of(*order));
  const auto asks = [&](QuestType type) { return QuestAsks(order->category, order->XML_ID, type); };

  // A tap on clothes that are not designed yet starts the design, so that is the price to show.
  const bool designing = ShopState::DressingUp() || !order->learned;
  // Three views follow from the two flags. An order not yet learned shows the design's price and
  // time. A learned one shows the price, time and count of an order, or, while dressing up,
  // neither price nor time, as the design is done.
  const bool done = designing && order->learned;
  // Only a design under way needs a new text each frame.
  updateTime = order->learning && !order->learned;
  ShowPrice(node, designing ? order->learningPrice : order->buyPrice, order->itemSellExp, !done);
  // Has to come after ShowPrice, which shows coin and experience together; a design shows the coin
  // alone.
  Show(node, expTab, !designing);
  Write(node, timeText, TimeText(designing ? order->timeForLearning : order->numOfSecToFinishOrder));
  Show(node, timeTab, !done);
  SetFill(node, timeBar, 0);
  Show(node, "Owned", done && !Worn(*order));
  Show(node, "UnderWay", updateTime);
  Write(node, "Count", designing ? "" : fmt::format("X{}", order->numberOfClothes));
  Show(node, "QuestIndicator",
       designing ? asks(QuestType::Try) || asks(QuestType::Learn) : asks(QuestType::Order) || asks(QuestType::Sell));
  ShowLock(node, order->level);

  node->name = fmt::format("Order_{}", order->XML_ID);
  currentOrder = std::move(order);
}

void ScrollItem::SetCurrentOrderedClothes(const ClothesOrderPtr& order) {
  Log::Info("NAMEW " + node->name);
  // Taken before the clearing, because `order` is a reference and may be this item's own
  // `currentOrderedClothes`, which ClearScrollItem sets to null.
  const ClothesOrderPtr copy = order->Copy();
  ClearScrollItem();
  currentOrderedClothes = copy;
  // Set without looking at the clock: if the wait is already over, the first countdown drops the
  // flag and marks the clothes as arrived.
  updateTime = true;

  SetPicture(node, Thumbnails::Of(*copy));
  // Asks for the picture now and does not wait for the item to come into view.
  node->Get<LazyLoader>()->LoadImage();
  Show(node, "Holder/QuestIndicator", QuestAsks(copy->category, copy->XML_ID, QuestType::Sell));
  Write(node->Find("Holder/CountImg")->Child(0), "", fmt::format("x{}", copy->numberOfClothes));
  ListNodes::SetSprite(node->Find("Holder/Brand")->Child(0), "",
                       ListNodes::SpriteAt(SC::scrollManger->listOfBrandTypes, copy->idOfStore));
  // Stays hidden until the first countdown finds that time is left.
  Show(node, "Time", false);
  node->Find("Selection")->Get<Image>()->SetEnabled(false);
  node->name = fmt::format("{}_{}", copy->nameOfOrder, copy->id);
}

void ScrollItem::SetCurrentOrderStore(std::string storeName) {
  Write(node, "Name", storeName);
  currentOrderStore = std::move(storeName);
}

void ScrollItem::SetCurrentOrderCategory(std::string category) {
  // The key is the category behind a prefix, so "hats" is looked up as "_categoryhats".
  Write(node, "Name", LanguageManager::Instance()->Translated("_category" + category, category));
  currentOrderCategory = std::move(category);
}

void ScrollItem::SetCurrentStorageShelf(std::shared_ptr<StorageShelf> shelf, int slotId) {
  // Has to come first, as it resets the slot as well as the shelf.
  ClearScrollItem();
  currentShelf = std::move(shelf);
  currentSlotId = slotId;
}

void ScrollItem::OnFrame() {
  if (!updateTime) return;
  if (currentOrderedClothes && currentOrderedClothes->learned) CountDownDelivery();
  if (currentOrder) CountDownDesign();
}

void ScrollItem::CountDownDelivery() {
  ClothesOrder& order = *currentOrderedClothes;
  updateTime =
      CountDown(node, "Time/ParsedTime", "Time/Fill Area/Fill", order.orderedTime, order.numOfSecToFinishOrder);
  Show(node, "Time", updateTime);
  // ClickedOnOrderedClothes reads this mark: without it a tap offers to skip the wait, with it the
  // clothes go to a rack.
  if (!updateTime) order.arrived = true;
}

void ScrollItem::CountDownDesign() {
  updateTime = CountDown(node, timeText, timeBar, currentOrder->startLearning, currentOrder->timeForLearning);
  Show(node, timeTab, true);
  // When the wait is over only the bar goes; the tab stays.
  Show(node, timeBar, updateTime);
}

}  // namespace sorvane::ScrollItemSorvane
