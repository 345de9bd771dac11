#pragma once

#include <string_view>
#include <vector>

#include "content/people/Detail.h"
#include "content/people/SkinnedShape.h"

namespace sorvane {

/// A piece of a hairdo. Ponytail pieces whose names end in the same digit go together.
struct HairPiece {
  std::string_view group;  ///< Its holder's path below the root of a customer's hair.
  std::string_view name;
  SkinnedShape (*build)(Detail);
};

const std::vector<HairPiece>& HairPieces();

/// The pieces of those names as one shape.
SkinnedShape Hairdo(Detail detail, const std::vector<std::string_view>& pieceNames);

}  // namespace sorvane
