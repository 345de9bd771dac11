/*
 * Builds the coin shop: a menu dialog with a row of four packs above the player's balances.
 * Everything that changes later is handed to one PopUpCoinsScript, which gets the empty texts for
 * amounts and costs, the balance texts and the presses on the packs. A pack is known only by its
 * number, which picks its look here and goes to AddCoins on a press.
 */
#include <fmt/format.h>

#include "content/panels/ListItems.h"
#include "content/panels/Panels.h"
#include "interface/popups/PopUpCoinsScript.h"

namespace sorvane::Panels {
namespace {

using namespace Widgets;

struct PackLook {
  std::string_view icon;
  float size = 0;
};

// Indexed by pack number: pack 2 shows "Purse" at 136. A new row adds a tile, and AddCoins then
// receives its number too.
constexpr std::array<PackLook, 4> packLooks{{{"Coin", 96}, {"Coins", 122}, {"Purse", 136}, {"Chest", 150}}};

void BuildPack(const Widget& row, int pack, const Ref<PopUpCoinsScript>& shop) {
  const PackLook& look = packLooks.at(pack);
  const Widget tile = Pressable(Group(row, fmt::format("Pack{}", pack))).Sized({196, 300});
  ItemFace(tile, "Background", Color::Hex(0xFFE3A1), 84);
  Rays(tile, Colors::white).Around(Anchor::top, {0, -98}, Vec2{180});
  Icon(tile, "Icon", look.icon).Around(Anchor::top, {0, -92}, Vec2{look.size});
  shop->coinsAmount.push_back(Heading(tile, "Amount", "", 34, Tone::Gold).AlongBottom(88, 46, 12).Get<Text>());

  const Widget price = Tile(tile, "Price", Tone::Mint).AlongBottom(15, 62, 12);
  Icon(price, "Icon", "Gem").Around(Anchor::center, {-30, 3}, Vec2{44});
  shop->coinsCost.push_back(
      Heading(price, "Cost", "", 28, Tone::Mint).Around(Anchor::center, {24, 3}, {60, 44}).Get<Text>());
  tile.OnClick(shop, &PopUpCoinsScript::AddCoins, pack);
}

}  // namespace

void BuildCoinShop(const Stage& stage) {
  const DialogParts dialog = stage.MenuDialog("TransferMoney", {900, 500}, "_coinShop", "Coin shop", Tone::Gold);
  stage.menus->transferMoneyMenu = dialog.root.Get<Menu>();
  const Ref<PopUpCoinsScript> shop = dialog.root->Add<PopUpCoinsScript>();
  // Read once, here, so BuildGemPanel must already have set popUpBuyGems.
  shop->diamondsMenu = stage.menus->popUpBuyGems;

  const Widget packs = Row(dialog.card, "Packs", 14).AlongTop(awningDepth + 28, 300);
  // Ascending order keeps the texts pushed to coinsAmount and coinsCost in step with the pack
  // numbers.
  for (int pack = 0; pack < std::ssize(packLooks); ++pack) BuildPack(packs, pack, shop);

  const Widget balances = Row(dialog.card, "Balances", 24).AlongBottom(34, 50);
  Label(balances, "_youHave", "You have", 24, mutedColor).Sized({170, 44}).Get<Text>()->style.horizontal = Align::End;
  shop->currentCoinsText = PriceTag(balances, "Coins", "Coin", "Text", {190, 44})["Text"].Get<Text>();
  shop->currentGemsText = PriceTag(balances, "Gems", "Gem", "Text", {140, 44})["Text"].Get<Text>();
}

}  // namespace sorvane::Panels
