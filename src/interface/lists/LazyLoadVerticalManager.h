#pragma once

#include "interface/lists/LazyLoader.h"

namespace sorvane {

/// The loader of vertical grids, which decides row by row.
class LazyLoadVerticalManager final : public LazyLoader {
 public:
  void ChangedPosition() override;
};

}  // namespace sorvane
