#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/OrderedMap.h"

namespace sorvane::Kestrova {

/// The name of an entry that only keeps a place for an advertisement.
inline constexpr std::string_view adPlaceName = "NATIVE";

/// Such a place follows every entry whose index is a multiple of this, but the first.
inline constexpr std::size_t stepForFBNative = 3;

/// The entries of one kind: in file order, by id, and in file order with advertisement places between them.
template <class T>
struct Catalogue {
  using Entry = std::shared_ptr<T>;

  std::vector<Entry> list;
  OrderedMap<int, Entry> dic;
  std::vector<Entry> listWithNative;

  /// False when its id is taken.
  bool Add(const Entry& entry) {
    if (!dic.Add(entry->id, entry)) return false;
    const std::size_t index = list.size();
    list.push_back(entry);
    listWithNative.push_back(entry);
    if (index > 0 && index % stepForFBNative == 0)
      listWithNative.emplace_back(std::make_shared<T>())->name = adPlaceName;
    return true;
  }
};

}  // namespace sorvane::Kestrova
