#pragma once

#include "engine/render/Sun.h"
#include "engine/scene/Node.h"

namespace sorvane {

/// What far things fade into, and so what a camera clears to.
inline constexpr Color hazeColor = Color::Hex(0xDDEFF7);

/// "Sun": a warm morning from the south, with shadows inside those bounds.
Ref<Sun> BuildDaylight(const Ref<Node>& parent, const Bounds& shadowBounds);

}  // namespace sorvane
