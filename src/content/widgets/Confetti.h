#pragma once

#include "content/widgets/Widget.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Sprite.h"

namespace sorvane::Widgets {

/// A burst of `count` little pictures, drawn in the interface among its neighbours. The widget carries the
/// `ParticleSystem`: play that, or set its `playOnEnable`.
Widget Confetti(const Ref<Node>& parent, std::string name, SpritePtr sprite, int count = 16);

}  // namespace sorvane::Widgets
