#pragma once

#include "content/people/Detail.h"
#include "content/people/SkinnedShape.h"

namespace sorvane {

/// The bald head, whose texture coordinates lay a face's picture on it from the front.
SkinnedShape HeadShape(Detail detail);

}  // namespace sorvane
