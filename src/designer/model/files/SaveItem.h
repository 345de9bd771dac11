#pragma once

#include "engine/base/Clock.h"

namespace sorvane::Kestrova {

/// An entry of the list of saved designs.
struct SaveItem {
  /// The design's id, which its files and its clothes order carry: from 1 up for a store, from -1 down for none.
  int indexName = 0;
  LocalTime date{2000, 1, 1};
};

}  // namespace sorvane::Kestrova
