#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace sorvane {

class ElementObject;
class Image;
struct ClothesOrder;
struct HouseMaterial;
struct Quest;
struct StorageShelf;

namespace ScrollItemSorvane {

/// An item of one of the shop's lists. It shows the one record it is bound to on its named children, counts down a
/// delivery or a design, and answers its buttons.
class ScrollItem final : public Component {
 public:
  std::string currentOrderCategory;
  std::string currentOrderStore;

  std::shared_ptr<ElementObject> currentHouseElement;
  std::shared_ptr<HouseMaterial> currentHouseMaterial;
  std::shared_ptr<ClothesOrder> currentOrder;
  std::shared_ptr<ClothesOrder> currentOrderedClothes;  ///< Its own copy of a stored order.
  std::shared_ptr<StorageShelf> currentShelf;
  std::shared_ptr<Quest> currentQuest;
  int currentSlotId = -1;  ///< Of a free-slot item.

  void SetCurrentHouseElement(std::shared_ptr<ElementObject> el);
  void SetCurrentHouseMaterial(std::shared_ptr<HouseMaterial> el);
  void SetCurrentOrder(std::shared_ptr<ClothesOrder> order);
  void SetCurrentOrderedClothes(const std::shared_ptr<ClothesOrder>& order);
  void SetCurrentOrderStore(std::string storeName);
  void SetCurrentOrderCategory(std::string category);
  std::shared_ptr<ClothesOrder> GetCurrentOrderedClothes() const { return currentOrderedClothes; }
  void SetCurrentStorageShelf(std::shared_ptr<StorageShelf> shelf, int slotId);
  void SetCurrentStorageShelf(int slotId) { SetCurrentStorageShelf(nullptr, slotId); }
  void ClearScrollItem();

  /// Whether it is the tab of the selected store or category.
  bool IsSelectedTab() const;
  /// Moves the mark of the selected design tab to this one.
  void MarkSelected() const;

  /// Whether it shows an element, a material or clothes with that catalogue id.
  bool Shows(int xmlId) const;

  /// As "1h 2m 3s", without the parts that are not needed.
  static std::string ParseTime(int numOfMillSec);

  void OnFrame() override;

  void OnScrollClick();
  void OnCurrentElementCategoryClick(const std::string& cat);
  void OnCurrentOrderCategoryClick();
  void OnCurrentOrderCategoryClickChangeClothes();
  void OnSortOderByCatClick(bool cat);
  void OnBuyNewSlotClick();

  /// Also fills the quest panel.
  void SetCurrentQuest(std::shared_ptr<Quest> quest);
  void RefreshSubQuests();
  void OnQuestClick();
  void FinishQuest();
  void RemoveCurrentQuest();
  void ClickedOnSubQuest(int id);

 private:
  void SelectTab() const;
  void CountDownDelivery();
  void CountDownDesign();
  void TakeQuestPanel();

  bool updateTime = false;
};

}  // namespace ScrollItemSorvane

using ScrollItemSorvane::ScrollItem;

}  // namespace sorvane
