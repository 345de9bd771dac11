#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace sorvane {

/// One object of a scene: a name, a pose, ordered children and components. Its parent owns it.
class Node final : public Object {
 public:
  std::string name;
  std::string tag;

  /// A new top-level node of the scene (the one being built, while one is).
  static Ref<Node> Create(std::string name);

  /// A new last child, at this node's origin and on its layer.
  Ref<Node> AddChild(std::string childName, const Vec3& at = {});

  /// A copy of the subtree, named with "(Clone)" at the end: top-level with the same local pose, or as the last child
  /// of `newParent`. Components of an active copy are created before this returns.
  Ref<Node> Clone(const Ref<Node>& newParent = {}) const;

  /// Destroys the subtree at the end of the frame, or at once. Either way the memory lasts until the frame's end, so
  /// a component may destroy its own node.
  void Destroy();
  void DestroyNow();

  /// Lets this top-level node outlive its scene.
  void KeepAcrossScenes() { kept = true; }

  /// Its own flag, and whether all of its ancestors are active too.
  bool ActiveSelf() const { return activeSelf; }
  bool Active() const { return activeInTree; }
  void SetActive(bool active);

  int Layer() const { return layer; }
  void SetLayer(int index) { layer = index & 31; }
  void SetLayerOfSubtree(int index);

  // The tree. Searches below a node also see inactive nodes.

  /// Empty for a top-level node.
  Ref<Node> Parent() const;
  /// Becomes the last child of `newParent`, or top-level.
  void SetParent(const Ref<Node>& newParent, bool keepWorldPose = true);

  int ChildCount() const { return static_cast<int>(children.size()); }
  /// Empty when there is none at that place.
  Ref<Node> Child(int index) const;
  /// A snapshot, safe to walk while children come and go.
  std::vector<Ref<Node>> Children() const;
  /// The children themselves, for fast walks that change nothing.
  const std::vector<std::unique_ptr<Node>>& OwnedChildren() const { return children; }
  /// This node and everything below it, each before its children.
  std::vector<Ref<Node>> Subtree();

  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();

  /// A direct child by name, or one further down by names joined with "/". The empty path is this node.
  Ref<Node> Find(std::string_view path);
  /// The first node of that name at any depth below.
  Ref<Node> FindDescendant(std::string_view descendantName);
  /// True for `ancestor` itself too.
  bool IsInside(const Node& ancestor) const;
  /// The names from the top, joined with "/".
  std::string Path() const;

  // Components. Lookups match base classes too.

  /// On an active node of the running scene, the component is created and enabled before this returns.
  template <class T, class... Args>
  Ref<T> Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    Ref<T> added(*component);
    Attach(std::move(component), componentTypeOf<T>);
    return added;
  }

  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components) {
      if (T* match = As<T>(*component)) return match;
    }
    return {};
  }

  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> present = Get<T>();
    return present ? present : Add<T>();
  }

  /// On this node or the nearest one above it.
  template <class T>
  Ref<T> GetInParents() const {
    for (const Node* at = this; at; at = at->parent) {
      if (Ref<T> found = at->Get<T>()) return found;
    }
    return {};
  }

  /// On this node or the first one below it.
  template <class T>
  Ref<T> GetInSubtree() const {
    if (Ref<T> own = Get<T>()) return own;
    for (const auto& child : children) {
      if (Ref<T> found = child->GetInSubtree<T>()) return found;
    }
    return {};
  }

  template <class T>
  std::vector<Ref<T>> GetAllInSubtree() const {
    std::vector<Ref<T>> all;
    Collect(all);
    return all;
  }

  const std::vector<std::unique_ptr<Component>>& OwnedComponents() const { return components; }

  /// Calls `call` on each created component of this node, logging what it throws.
  void Notify(const std::function<void(Component&)>& call);

  // The pose relative to the parent.

  const Vec3& LocalPosition() const { return localPosition; }
  const Quat& LocalRotation() const { return localRotation; }
  const Vec3& LocalScale() const { return localScale; }
  Vec3 LocalEuler() const { return ToEuler(localRotation); }
  void SetLocalPosition(const Vec3& position);
  void SetLocalRotation(const Quat& rotation);
  void SetLocalScale(const Vec3& scale);
  void SetLocalEuler(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }

  // The pose in the world.

  Vec3 Position() const { return LocalToWorld()[3]; }
  Quat Rotation() const;
  Vec3 Euler() const { return ToEuler(Rotation()); }
  /// The product of the scales from the top down.
  Vec3 WorldScale() const;
  void SetPosition(const Vec3& position);
  void SetRotation(const Quat& rotation);
  void SetEuler(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }

  Vec3 Right() const { return TransformDirection(worldRight); }
  Vec3 Up() const { return TransformDirection(worldUp); }
  Vec3 Forward() const { return TransformDirection(worldForward); }

  /// Turns the node's +z toward a point.
  void LookAt(const Vec3& target, const Vec3& up = worldUp);
  /// Turns by Euler angles about the node's own axes.
  void Rotate(const Vec3& degrees) { SetLocalRotation(localRotation * FromEuler(degrees)); }
  /// Swings position and rotation about a world axis through a point.
  void RotateAround(const Vec3& point, const Vec3& axis, float degrees);

  const Mat4& LocalToWorld() const {
    if (moved) UpdateWorld();
    return localToWorld;
  }
  Mat4 WorldToLocal() const;
  Vec3 TransformPoint(const Vec3& local) const { return sorvane::TransformPoint(LocalToWorld(), local); }
  Vec3 InverseTransformPoint(const Vec3& world) const { return sorvane::TransformPoint(WorldToLocal(), world); }
  /// Directions are only turned, never scaled.
  Vec3 TransformDirection(const Vec3& local) const;
  Vec3 InverseTransformDirection(const Vec3& world) const;

  /// How many nodes exist.
  static int Count();

  /// Only the engine makes nodes directly.
  class Permit {
    friend class Node;
    friend class Lifecycle;
    Permit() = default;
  };
  Node(Permit permit, std::string name);
  Node(Permit permit, const Node& original);
  ~Node() override;

 private:
  friend class Lifecycle;

  template <class T>
  static T* As(Component& component) {
    if constexpr (std::is_final_v<T>) {
      return &component.Type().id == &typeid(T) ? static_cast<T*>(&component) : nullptr;
    } else {
      return dynamic_cast<T*>(&component);
    }
  }

  template <class T>
  void Collect(std::vector<Ref<T>>& all) const {
    for (const auto& component : components) {
      if (T* match = As<T>(*component)) all.emplace_back(match);
    }
    for (const auto& child : children) child->Collect(all);
  }

  void Attach(std::unique_ptr<Component> component, const ComponentType& type);
  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  std::unique_ptr<Node> CopySubtree() const;
  void MarkMoved();
  void UpdateWorld() const;

  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;
  Vec3 localPosition;
  Quat localRotation = noRotation;
  Vec3 localScale{1};
  mutable Mat4 localToWorld{1};
  int layer = 0;
  mutable bool moved = true;
  bool watched = false;  ///< A component wants `OnMoved`.
  bool activeSelf = true;
  bool activeInTree = true;
  bool live = false;  ///< Part of the running scene, not of one being built.
  bool kept = false;
  bool dying = false;
};

}  // namespace sorvane
