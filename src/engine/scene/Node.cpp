/*
 * Builds and edits the tree of nodes, in which a parent owns its children and a node moves by
 * leaving one list and joining another. Activation, reparenting and attaching update the tree
 * first and then call Lifecycle, so it works on the final state. Cloning takes two passes: handles
 * are reserved for the whole subtree before copying, so a reference can point to a copy not yet
 * made.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <atomic>

#include "engine/scene/CloneScope.h"
#include "engine/scene/Guard.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"

namespace sorvane {
namespace {

std::atomic<int> nodeCount = 0;

// Checks the whole subtree before copying starts, so a component without a copy function makes
// Clone throw while no copy exists yet.
void ReserveCopies(const Node& node, CloneScope& scope) {
  scope.Reserve(node);
  for (const auto& component : node.OwnedComponents()) {
    if (!component->Type().copy) throw std::logic_error("a component of " + node.Path() + " cannot be cloned");
    scope.Reserve(*component);
  }
  for (const auto& child : node.OwnedChildren()) ReserveCopies(*child, scope);
}

void CollectSubtree(Node& node, std::vector<Ref<Node>>& all) {
  all.emplace_back(node);
  for (const auto& child : node.OwnedChildren()) CollectSubtree(*child, all);
}

}  // namespace

Node::Node(Permit /*permit*/, std::string name) : name(std::move(name)) { ++nodeCount; }

// Leaves `live`, `kept` and `dying` at their defaults, and starts inactive in the tree whatever
// the original was; Clone calls UpdateActive once the copy is placed.
Node::Node(Permit /*permit*/, const Node& original)
    : Object(original),
      name(original.name),
      tag(original.tag),
      localPosition(original.localPosition),
      localRotation(original.localRotation),
      localScale(original.localScale),
      layer(original.layer),
      watched(original.watched),
      activeSelf(original.activeSelf),
      activeInTree(false) {
  ++nodeCount;
}

Node::~Node() { --nodeCount; }

int Node::Count() { return nodeCount; }

Ref<Node> Node::Create(std::string name) { return Scene::Root().AddChild(std::move(name)); }

// Takes over the parent's active and live state directly, since a new child has no components to
// wake.
Ref<Node> Node::AddChild(std::string childName, const Vec3& at) {
  Node& child = Adopt(std::make_unique<Node>(Permit{}, std::move(childName)));
  child.localPosition = at;
  child.layer = layer;
  child.activeInTree = activeInTree;
  child.live = live;
  return child;
}

std::unique_ptr<Node> Node::CopySubtree() const {
  auto copy = std::make_unique<Node>(Permit{}, *this);
  for (const auto& component : components) {
    copy->components.push_back(component->type->copy(*component));
    Component& added = *copy->components.back();
    added.node = *copy;
    added.type = component->type;
    added.enabled = component->enabled;
    Lifecycle::Attached(added);
  }
  for (const auto& child : children) copy->Adopt(child->CopySubtree());
  return copy;
}

Ref<Node> Node::Clone(const Ref<Node>& newParent) const {
  std::unique_ptr<Node> copy;
  {
    // Must end before the copy is adopted and activated: while the scope lasts, copying a Ref to
    // the original on this thread yields the copy instead.
    CloneScope scope;
    ReserveCopies(*this, scope);
    copy = CopySubtree();
  }
  copy->name += "(Clone)";
  Node& placed = (newParent ? *newParent : Scene::Root()).Adopt(std::move(copy));
  Ref<Node> result(placed);
  Lifecycle::UpdateActive(placed);
  return result;
}

void Node::Destroy() { Lifecycle::DestroyLater(*this); }
void Node::DestroyNow() { Lifecycle::DestroyNow(*this); }

void Node::SetActive(bool active) {
  if (activeSelf == active || dying) return;
  activeSelf = active;
  Lifecycle::UpdateActive(*this);
}

void Node::SetLayerOfSubtree(int index) {
  SetLayer(index);
  for (const auto& child : children) child->SetLayerOfSubtree(index);
}

Ref<Node> Node::Parent() const { return parent && parent->parent ? parent : nullptr; }

Node& Node::Adopt(std::unique_ptr<Node> child) {
  child->parent = this;
  return *children.emplace_back(std::move(child));
}

// Needs a parent. The caller becomes the sole owner, so dropping the result destroys the subtree.
std::unique_ptr<Node> Node::Detach() {
  const auto place = parent->children.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  parent->children.erase(place);
  parent = nullptr;
  return self;
}

void Node::SetParent(const Ref<Node>& newParent, bool keepWorldPose) {
  Node& target = newParent ? *newParent : Scene::Root();
  if (dying) return;
  if (target.IsInside(*this)) throw std::logic_error(Path() + " cannot be put inside itself");
  if (&target == parent) {
    SetAsLastSibling();
    return;
  }

  // Read before detaching, as the world pose depends on the old parent. Under a parent of world
  // scale 2, a node of world scale 1 gets local scale 0.5; if any axis of the outer scale is zero,
  // the local scale is kept.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  target.Adopt(Detach());
  MarkMoved();
  if (keepWorldPose) {
    SetPosition(position);
    SetRotation(rotation);
    const Vec3 outer = target.WorldScale();
    if (outer.x * outer.y * outer.z != 0) SetLocalScale(scale / outer);
  }
  Lifecycle::UpdateActive(*this);
}

Ref<Node> Node::Child(int index) const { return index >= 0 && index < ChildCount() ? children[index].get() : nullptr; }

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> snapshot;
  snapshot.reserve(children.size());
  for (const auto& child : children) snapshot.emplace_back(*child);
  return snapshot;
}

std::vector<Ref<Node>> Node::Subtree() {
  std::vector<Ref<Node>> all;
  CollectSubtree(*this, all);
  return all;
}

int Node::SiblingIndex() const {
  if (!parent) return 0;
  const auto& siblings = parent->children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!parent) return;
  Node& owner = *parent;
  std::unique_ptr<Node> self = Detach();
  parent = &owner;
  // The node has already left the list, so of three children two remain and index 3 is clamped to
  // 2, the last place. SetAsLastSibling relies on this when it passes the full count.
  owner.children.insert(owner.children.begin() + std::clamp(index, 0, owner.ChildCount()), std::move(self));
}

void Node::SetAsLastSibling() { SetSiblingIndex(parent ? parent->ChildCount() : 0); }

// Siblings may share a name, so a failed search below one match goes on to the next. "Arm/" leaves
// an empty rest after the slash and so returns the first "Arm" itself.
Ref<Node> Node::Find(std::string_view path) {
  if (path.empty()) return this;
  const std::size_t slash = path.find('/');
  for (const auto& child : children) {
    if (child->name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return *child;
    if (Ref<Node> found = child->Find(path.substr(slash + 1))) return found;
  }
  return {};
}

Ref<Node> Node::FindDescendant(std::string_view descendantName) {
  for (const auto& child : children) {
    if (child->name == descendantName) return *child;
    if (Ref<Node> found = child->FindDescendant(descendantName)) return found;
  }
  return {};
}

bool Node::IsInside(const Node& ancestor) const { return this == &ancestor || (parent && parent->IsInside(ancestor)); }

std::string Node::Path() const { return Parent() ? parent->Path() + "/" + name : name; }

void Node::Attach(std::unique_ptr<Component> component, const ComponentType& type) {
  Component& added = *components.emplace_back(std::move(component));
  added.node = *this;
  added.type = &type;
  // Stays on once set; MarkMoved reads it to skip the component walk on other nodes.
  watched = watched || type.Has(Step::Moved);
  Lifecycle::Attached(added);
}

void Node::Notify(const std::function<void(Component&)>& call) {
  // Walks a snapshot, because a call may add components and reallocate the list; those wait for
  // the next Notify. The flags are read just before each call, so earlier calls can affect later
  // ones.
  std::vector<Component*> present;
  present.reserve(components.size());
  for (const auto& component : components) present.push_back(component.get());
  for (Component* component : present) {
    if (component->created && !component->dying) Guarded(*component, [&] { call(*component); });
  }
}

}  // namespace sorvane
