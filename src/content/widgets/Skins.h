#pragma once

#include "content/widgets/Widgets.h"

/// What the widgets share of their look.
namespace sorvane::Widgets {

/// Interface art is baked at twice its size on the canvas.
inline constexpr float artDensity = 2;

struct ToneColors {
  std::string_view name;  ///< Ends the names of its sprites.
  Color face;
  Color outline;
};

const ToneColors& ColorsOf(Tone tone);

/// An image of "Sprites/Widgets/" + `skin` whose corners, `corner` units in the art, are drawn `scale` times as large.
Widget Sliced(const Ref<Node>& parent, std::string name, std::string_view skin, float corner, float scale = 1,
              const Color& tint = Colors::white);

}  // namespace sorvane::Widgets
