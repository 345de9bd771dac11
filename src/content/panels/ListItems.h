#pragma once

#include "content/widgets/Widgets.h"
#include "interface/lists/LazyLoader.h"

/// The templates that the lists' items are cloned from, and their common parts.
namespace sorvane::Panels {

inline constexpr Vec2 itemSize{156, 192};

/// An inactive button with a `ScrollItem`.
Widget ItemTemplate(const Ref<Node>& content, std::string name = "ButtonForInstantiate");

/// The raised face of an item, with a tinted well for its picture that reaches down to `wellBottom`.
Widget ItemFace(const Widget& item, std::string name, const Color& well, float wellBottom);

/// The image that `loader` fills, which pops up when it first comes into view.
Widget Thumbnail(const Widget& item, const Ref<LazyLoader>& loader);

/// The beating mark of an item that a quest asks for.
Widget QuestMark(const Ref<Node>& item);

/// The two buttons that group the clothes by store or by category, in a row.
Widget TabModeButtons(const Ref<Node>& parent);

enum class Offer { Element, Order, Design };

/// An entry of a catalogue: picture, price, experience, time, and the lock.
Widget CatalogueItem(const Ref<Node>& content, Offer offer);

}  // namespace sorvane::Panels
