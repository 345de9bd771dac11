#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"

namespace sorvane {

/// An interface node while it is being built. Its calls chain, and it converts to the node.
class Widget {
 public:
  Widget() = default;
  explicit Widget(Ref<Node> node) : node(std::move(node)) {}

  operator Ref<Node>() const { return node; }
  Node* operator->() const { return &*node; }
  UiRect& Rect() const { return *node->Get<UiRect>(); }

  template <class T>
  Ref<T> Get() const {
    return node->Get<T>();
  }

  /// A node below it, as `Node::Find` finds it.
  Widget operator[](std::string_view path) const { return Widget(node->Find(path)); }

  /// Its own point `anchor` lies `offset` away from the parent's. The origin stays in its middle.
  Widget At(const Vec2& anchor, const Vec2& offset, const Vec2& size) const;
  /// Its middle lies `offset` away from the parent's point `anchor`.
  Widget Around(const Vec2& anchor, const Vec2& offset, const Vec2& size) const;
  Widget Sized(const Vec2& size) const;
  /// Fills the parent, less the insets (left, bottom, right, top).
  Widget Fill(const Insets& insets = {}) const;
  /// As wide as the parent less `margin` on each side, `offset` away from its top or its bottom.
  Widget AlongTop(float offset, float height, float margin = 0) const;
  Widget AlongBottom(float offset, float height, float margin = 0) const;
  /// The parent's layout leaves it where it is.
  Widget Floating() const;
  Widget Hidden() const;

  /// Adds a listener to its button, as `Event::Add` takes one.
  template <class... Listener>
  Widget OnClick(Listener&&... listener) const {
    node->Get<Button>()->onClick.Add(std::forward<Listener>(listener)...);
    return *this;
  }

  Ref<Node> node;
};

}  // namespace sorvane
