/*
 * Reads the orders out of a shelf's boxes before writing any back, so none is overwritten as they
 * close up.
 */
#include "simulation/storage/StorageShelf.h"

#include "simulation/storage/BoxManager.h"

namespace sorvane {

void StorageShelf::UpdateBoxes() const {
  std::vector<ClothesOrderPtr> orders;
  for (const Ref<Node>& box : listOfBoxes) {
    if (const ClothesOrderPtr& order = box->Get<BoxManager>()->GetCurrentOrder()) orders.push_back(order);
  }
  // Null padding empties the boxes left over: A, none, B becomes A, B, none.
  orders.resize(listOfBoxes.size());
  for (std::size_t place = 0; place < orders.size(); ++place) {
    listOfBoxes[place]->Get<BoxManager>()->SetOrder(orders[place]);
  }
}

}  // namespace sorvane
