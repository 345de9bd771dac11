/*
 * Works the shop's interface by node paths and keys, and waits after each action until the panels
 * have settled. Lists are read from their nodes, so the tests see what the panels hold.
 */
#include "support/ShopInterfaceTest.h"

#include "interface/lists/ListNodes.h"
#include "simulation/economy/GemsManager.h"

namespace sorvane {
namespace {

constexpr float settleSeconds = 0.6F;

}  // namespace

void ShopInterfaceTest::OpenAt(int level, int coins, int gems) {
  // These follow the level and money that the base fixture has already listed. They must be in
  // before the game is opened, which clears the settings once it has started.
  options.settings.push_back("level=" + std::to_string(level));
  options.settings.push_back("money=" + std::to_string(coins));
  options.settings.push_back("gems=" + std::to_string(gems));
  Open();
  Wait(settleSeconds);
}

void ShopInterfaceTest::Tap(const std::string& path) {
  Drive("tap " + path);
  Wait(settleSeconds);
}

void ShopInterfaceTest::PressBack() {
  Drive("key Escape");
  Wait(settleSeconds);
}

int ShopInterfaceTest::Gems() { return GemsManager::Instance()->Gems(); }

ClothesOrderPtr ShopInterfaceTest::Designed(int xmlId) {
  // Marks the dress as learned directly, without playing through its design.
  Dress(xmlId)->learned = true;
  return Dress(xmlId);
}

std::vector<Ref<Node>> ShopInterfaceTest::Items(const Ref<Node>& panel) {
  std::vector<Ref<Node>> items = ListNodes::ContentOf(panel)->Children();
  // Inactive nodes stay among the children, so they are taken out here.
  std::erase_if(items, [](const Ref<Node>& item) { return !item->ActiveSelf(); });
  return items;
}

std::vector<std::string> ShopInterfaceTest::Names(const Ref<Node>& panel) {
  std::vector<std::string> names;
  for (const Ref<Node>& item : Items(panel)) names.push_back(item->name);
  return names;
}

}  // namespace sorvane
