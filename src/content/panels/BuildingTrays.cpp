/*
 * Builds the two trays for furnishing: a grid of categories, and a row of the elements on offer,
 * with a way back to the grid. Both trays are stored in the menu manager, whose methods the close
 * and back buttons call. The grid is driven by one table, so a category is added there and not in
 * the building code.
 */
#include "content/panels/ListItems.h"
#include "content/panels/Panels.h"
#include "content/panels/Tray.h"
#include "interface/lists/ScrollItem.h"
#include "world/MaterialManager.h"

namespace sorvane::Panels {
namespace {

using namespace Widgets;

struct Category {
  // Serves as the button's node name, as the argument of its click and, after "_category", as the
  // key of its caption, so renaming one affects all three.
  std::string_view name;
  std::string_view icon;
  std::string_view caption;
};

constexpr std::array<Category, 18> categories{{
    {"Racks", "Rack", "Racks"},
    {"CashRegisters", "Register", "Registers"},
    {"DressingRooms", "Booth", "Fitting rooms"},
    {"Mirrors", "Mirror", "Mirrors"},
    {"StorageShelves", "Shelf", "Storage"},
    {"FashionWindows", "ShopWindow", "Displays"},
    {"Seating", "Sofa", "Seating"},
    {"Tables", "Table", "Tables"},
    {"Decorations", "Vase", "Ornaments"},
    {"Plants", "Plant", "Plants"},
    {"Lamps", "Lamp", "Lamps"},
    {"Rugs", "Rug", "Rugs"},
    {"WallPieces", "Picture", "Wall decor"},
    {"StaticElements", "Column", "Showpieces"},
    {"Doors", "Door", "Doors"},
    {"Windows", "Window", "Windows"},
    {"Walls", "Wall", "Walls"},
    {"Floors", "Floor", "Floors"},
}};

void BuildCategoryTray(const Stage& stage) {
  const Widget tray = Tray(stage.canvas, "CategoryScroll", "Sofa", "_furnish", "Furnish", Tone::Mint);
  constexpr Vec2 cell{130, 96};
  // Half of eighteen is nine, which gives two even lines of buttons. An odd count would be rounded
  // down and leave one button over.
  const Widget grid = TrayGrid(tray, categories.size() / 2, cell);

  for (const Category& category : categories) {
    // Copied into a string because a string_view cannot be joined to a literal with +.
    const std::string name(category.name);
    const Widget button =
        TileButton(grid, name, category.icon, "_category" + name, std::string(category.caption), Tone::Cream, cell);
    button.OnClick(button->Add<ScrollItem>(), &ScrollItem::OnCurrentElementCategoryClick, name);
    // The button for racks is kept by the menus and is the only one here that does not go through
    // AfterTutorial. The test compares with the name in the table.
    if (name == "Racks") {
      stage.menus->rackBtnInScroll = button;
    } else {
      stage.AfterTutorial(button);
    }
  }
  stage.AfterTutorial(TrayClose(tray)).OnClick(stage.menus, &MenuManager::LeaveScroll);
  stage.menus->elementCategoryScroll = tray;
}

void BuildElementTray(const Stage& stage) {
  const Widget tray = Tray(stage.canvas, "ElementScroll", "Sofa", "_furnish", "Furnish", Tone::Mint);
  CatalogueItem(TrayRow(tray), Offer::Element);
  stage.AfterTutorial(TrayClose(tray)).OnClick(stage.menus, &MenuManager::LeaveScroll);
  // The back button has two handlers: one restores the tinted materials, the other returns to the
  // categories.
  stage.AfterTutorial(TrayBack(tray, 1))
      .OnClick(stage.scripts->Get<MaterialManager>(), &MaterialManager::TintBackMaterials)
      .OnClick(stage.menus, &MenuManager::OpenElementCategoryScroll, true);
  stage.menus->elementScroll = tray;
}

}  // namespace

void BuildBuildingTrays(const Stage& stage) {
  BuildCategoryTray(stage);
  BuildElementTray(stage);
}

}  // namespace sorvane::Panels
