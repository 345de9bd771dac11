#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

/// Finding the nodes that a script names, and where they are on the screen.
namespace sorvane::Targets {

/// The active nodes whose path ends with these names. A number in brackets, as in "Content/Pouf[2]", picks one of them.
std::vector<Ref<Node>> Active(std::string_view tail);

/// The one such node; throws `DriveFailure` when there is none or several.
Ref<Node> Only(std::string_view tail);

/// The middle of its rectangle; for a thing in the world, of its collider or else of what it draws. Nothing when that
/// is off the screen.
std::optional<Vec2> ScreenPoint(const Ref<Node>& node);

/// The same, but throws `DriveFailure` when a press there would not reach the node.
Vec2 PressPoint(const Ref<Node>& node);

/// Active and, in the interface, also on the screen, neither faded out nor shrunk to nothing.
bool Shown(const Ref<Node>& node);

/// Its own text, or else the first below it.
std::optional<std::string> TextOf(const Ref<Node>& node);

/// The active nodes at and below it, one a line.
std::string Describe(const Ref<Node>& node, int depth = 0);

}  // namespace sorvane::Targets
