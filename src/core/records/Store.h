#pragma once

#include <memory>
#include <string>

namespace sorvane {

/// A maker of clothes that the player orders from.
struct Store {
  std::string nameOfStore;
  int id = 0;
  std::string nameOfthumb;
};

using StorePtr = std::shared_ptr<Store>;

}  // namespace sorvane
