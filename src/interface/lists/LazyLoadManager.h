#pragma once

#include "interface/lists/LazyLoader.h"

namespace sorvane {

/// The loader of horizontal lists, and of the pop-ups' pictures.
class LazyLoadManager final : public LazyLoader {
 public:
  void ChangedPosition() override;
};

}  // namespace sorvane
