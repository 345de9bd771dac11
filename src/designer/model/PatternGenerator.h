#pragma once

#include <array>

#include "engine/render/Texture.h"

namespace sorvane::Kestrova {

/// Prints a pattern: a square texture on which the channel map repeats `tiling` times each way. The map's red takes the
/// first colour, its green the second and its blue the third; a map of two colours uses red and blue. Without a map the
/// print is the first colour all over. Any thread may call it.
TexturePtr GeneratePattern(const Texture* channelMap, const Vec2& tiling, const std::array<Color, 3>& colors,
                           int size = 512);

}  // namespace sorvane::Kestrova
