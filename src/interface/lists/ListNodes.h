#pragma once

#include <string>

#include "core/records/HouseMaterial.h"
#include "engine/scene/Node.h"
#include "engine/ui/Sprite.h"

namespace sorvane {
class ScrollView;
}

/// The nodes that all lists have in common, and the ways to fill an item's children.
namespace sorvane::ListNodes {

inline constexpr std::string_view itemTemplate = "ButtonForInstantiate";

Ref<ScrollView> ViewOf(const Ref<Node>& panel);
Ref<Node> ContentOf(const Ref<Node>& panel);

/// Destroys the items of the last build, and answers the node that holds the list. The inactive templates stay.
Ref<Node> Clear(const Ref<Node>& content, std::string_view kept = {});

/// An active copy of the template at the end of its list.
Ref<Node> Append(const Ref<Node>& original);

/// Puts a list back to its start.
void Rewind(const Ref<Node>& panel);

// These skip a child that the item does not have.

void Show(const Ref<Node>& item, std::string_view path, bool show);
void Write(const Ref<Node>& item, std::string_view path, std::string text);
void SetFill(const Ref<Node>& item, std::string_view path, float amount);
void SetSprite(const Ref<Node>& item, std::string_view path, SpritePtr sprite);

/// Null outside the list.
SpritePtr SpriteAt(const std::vector<SpritePtr>& sprites, int index);

}  // namespace sorvane::ListNodes
