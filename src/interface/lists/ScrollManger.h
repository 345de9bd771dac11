#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Sprite.h"

namespace sorvane {

class ElementObject;
class Image;
class ScrollView;
struct ClothesOrder;
struct HouseMaterial;
struct Quest;
struct StorageShelf;
struct Store;

/// Builds the shop's lists from the catalogues and the player's state, and decides what a tap on one of their items
/// starts.
class ScrollManger final : public Component {
 public:
  static constexpr int noSlot = -1;

  /// The template of the quest list's items; its parent is the list.
  Ref<Node> questBtn;
  /// The stores' logos in order of store id, named as `Store::nameOfthumb` names them.
  std::vector<SpritePtr> listOfBrandTypes;

  std::string currentSelectedCategory;
  std::string currentSelectedCategoryForOrder;
  std::string currentSelectedStoreForOrder;
  /// One tab for each category of clothes, else one for each store.
  bool sortOrdersByCat = false;
  /// What shows how the tabs are sorted: rows of the buttons "ByStore" and "ByCategory", whose child "Selection" marks
  /// the chosen one, and titles with the texts "_stores" and "_categories", of which one shows.
  std::vector<Ref<Node>> sortModeViews;

  std::shared_ptr<ElementObject> currentSelectedHouseElement;
  std::shared_ptr<HouseMaterial> currentSelectedHouseMaterial;
  /// A copy of the order as it was when it was tapped.
  std::shared_ptr<ClothesOrder> currentSelectedClothesOrder;
  std::shared_ptr<StorageShelf> currentSelectedStorageShelf;
  std::shared_ptr<Quest> currentSelectedQuest;
  Ref<Image> currentSelectedStoreChangeClothes;  ///< The mark of the selected design tab.

  /// The free slot picked for the next order, and the rack picked for the next arrived one.
  int currentSlotId = noSlot;
  std::shared_ptr<ElementObject> clickedOnEmptyRack;

  /// The order list leaves the side buttons alone.
  bool dontShowButtons = false;
  void DontShowButtons() { dontShowButtons = true; }

  void OnStart() override { ShowSortMode(); }

  // Each of these clears a list and builds it again.

  void RefreshElementScroll();
  void RefreshOrdersCategoryScroll();
  void RefreshOrdersCategoryScrollChangeClothes();
  void RefreshOrdersScroll();
  void RefreshOrdersScrollChangeClothes();
  void RefreshOrderedClothesScroll();
  void RefreshLevelUpScroll();
  void RefreshQuestScroll();
  void RefreshSubQuestsPanel(const std::shared_ptr<Quest>& tmpQuest);

  /// After a task has advanced. Rebuilding the list selects a quest again, which rebuilds its tasks.
  void RefreshQuests() { RefreshQuestScroll(); }

  /// Rebuild the storage list, or the stores' tabs, and open it.
  void OpenStorage();
  void OpenStores();

  /// Selects the selected store's design tab again, and runs a pending focus.
  void RefreshStoreClothesChangeClothes();

  /// The highest level that a list shows of this catalogue, which is sorted by level.
  static int ReturnMaxLevel(const std::vector<std::shared_ptr<ElementObject>>& elements);
  static int ReturnMaxLevel(const std::vector<std::shared_ptr<HouseMaterial>>& materials);
  static int ReturnMaxLevel(const std::vector<std::shared_ptr<ClothesOrder>>& orders);

  /// Whether the store has an order, or a designed one, that the player's level allows.
  static bool HasOrdersHigherLevelThenCurrent(const std::string& storeName);
  static bool HasDesginedClothesHigherLevelThenCurrent(const std::string& storeName);

  /// Bring the item with that catalogue id into view at the end of the frame.
  void FocusScrollToElement(int indexForFocus, const Ref<ScrollView>& scroll);
  void FocusScrollToElementVertical(int indexForFocus, const Ref<ScrollView>& scroll);
  /// The same for the design list, when it is next shown.
  void FocusScrollElementChangeClothes(int id);

  void SelectOrderedClothes(const std::shared_ptr<ClothesOrder>& order, bool select);

  void SetSortOrderByCat(bool cat);
  void ShowSortMode() const;
  bool GetSortOrderByCat() const { return sortOrdersByCat; }

  void ClickedOnHouseObject(const std::shared_ptr<ElementObject>& el);
  void ClickedOnHouseMaterial(const std::shared_ptr<HouseMaterial>& mat);
  void ClickedOnOrder(const std::shared_ptr<ClothesOrder>& order);
  void ClickedOnOrderedClothes(const std::shared_ptr<ClothesOrder>& order);
  void ClickedOnEmptyRack(const Ref<Node>& rootOfRack);

  /// The ids of the paints of this one's kind that the player owns.
  static std::vector<int>& OwnedLike(const HouseMaterial& material);

  /// Starts painting the floor with the selected material, or previews it on the walls and asks whether to keep it.
  /// `findImidiate` finds the tile without waiting for the pointer's release.
  void ApplySelectedMaterial(bool findImidiate);

  /// With an element, also starts placing a copy of it.
  void SetCurrentSelectedHouseElement(const std::shared_ptr<ElementObject>& el);
  void SetCurrentSelectedHouseMaterial(const std::shared_ptr<HouseMaterial>& el) { currentSelectedHouseMaterial = el; }
  std::shared_ptr<HouseMaterial> GetCurrentSelectedHouseMaterial() const { return currentSelectedHouseMaterial; }
  void SetCurrentSelectedClothesOrder(const ClothesOrder& order);
  std::shared_ptr<ClothesOrder> GetCurrentSelectedClothesOrder() const { return currentSelectedClothesOrder; }
  void SetCurrentSelectedCategory(const std::string& cat) { currentSelectedCategory = cat; }
  void SetCurrentSelectedStoreForOrder(const std::string& storeName) { currentSelectedStoreForOrder = storeName; }
  void SetCurrentSelectedCategoryForOrder(const std::string& cat) { currentSelectedCategoryForOrder = cat; }
  void SetCurrentSelectedElementForMatGen(const std::shared_ptr<ElementObject>& el) {
    currentSelectedHouseElement = el;
  }
  void SetCurrentSelectedStore(const Ref<Image>& selection) { currentSelectedStoreChangeClothes = selection; }
  void SetSlotId(int slotId) { currentSlotId = slotId; }
  void SetCurrentStorageShelf(const std::shared_ptr<StorageShelf>& shelf, int slotId);

  std::shared_ptr<ElementObject> GetCurrentSelectedElementObject() const { return currentSelectedHouseElement; }
  const std::string& GetCurrentSelectedStoreForOrder() const { return currentSelectedStoreForOrder; }
  const std::string& GetCurrentSelectedClothForSelling() const { return currentSelectedCategoryForOrder; }
  Ref<Image> GetCurrentSelectedStore() const { return currentSelectedStoreChangeClothes; }
  std::shared_ptr<StorageShelf> GetCurrentStorageShelf() const { return currentSelectedStorageShelf; }
  int GetCurrentSlotId() const { return currentSlotId; }

 private:
  void RefreshOrdersCategoryScrollTemplate(const Ref<Node>& content, bool getFirstScrollItem, bool designedClothes);
  void AddStoreTab(const Ref<Node>& content, const Store& store, bool designedClothes);
  void RefreshOrdersScrollTemplate(const Ref<Node>& content, bool onlyLearned);
  std::vector<std::shared_ptr<ClothesOrder>> ListedOrders(bool onlyLearned) const;
  void OfferOrder(ClothesOrder& order);

  bool focus = false;
  int scrollId = 0;
};

}  // namespace sorvane
