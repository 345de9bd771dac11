#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Event.h"

namespace sorvane {

class MyEventArgs;

/// Tells the new value, and the kind of change.
using ValueChanged = Event<int, const MyEventArgs&>;

/// The sum, held between 0 and the largest `int`.
int CappedSum(int value, long long amount);

/// An amount of one currency that lives in the settings store. Every change is reported to analytics first, under the
/// labels `itemType` and `itemId`, and saved at once.
class Balance {
 public:
  Balance(std::string key, std::string currency) : key(std::move(key)), currency(std::move(currency)) {}

  int Amount() const { return amount; }

  /// Reads the stored amount; on the first run, grants the start amount.
  void Open(int startAmount, std::string_view startLabel);

  void Add(int gain, std::string_view itemType, std::string_view itemId);

  /// False when there is too little, and then nothing changes.
  bool Reduce(int cost, std::string_view itemType, std::string_view itemId);

 private:
  void Store(int newAmount);

  std::string key;
  std::string currency;
  int amount = 0;
};

}  // namespace sorvane
