#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace sorvane {

class Collider;
class Component;
class Node;

/// The steps that the engine calls only on components that override them.
enum class Step { FixedStep, Frame, Animate, LateFrame, Moved };

/// What the engine needs to know of a component's class.
struct ComponentType {
  const std::type_info& id;
  std::unique_ptr<Component> (*copy)(const Component&);  ///< Null when the class cannot be copied.
  unsigned steps;                                        ///< One bit for each `Step` it overrides.

  bool Has(Step step) const { return (steps & (1U << static_cast<unsigned>(step))) != 0; }
};

/// Behaviour or looks attached to a node, made with `Node::Add`. A clone copy-constructs it, and the copy begins its
/// own life at `OnCreate`. An exception that leaves a step is logged as an error and ends only that call.
class Component : public Object {
 public:
  /// The node that carries it. Not yet set inside the constructor.
  Ref<Node> node;

  ~Component() override;

  bool Enabled() const { return enabled; }
  void SetEnabled(bool enable);

  /// Enabled, on an active node of a running scene.
  bool Running() const { return running; }

  /// Removes the component at the end of the frame, or at once.
  void Destroy();
  void DestroyNow();

  /// Runs the routine up to its first wait. It is dropped when the node is deactivated or this component destroyed; on
  /// an inactive node it does not start.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutines();

  /// Delayed calls go on while the node is inactive, and end with the component.
  RoutineHandle CallAfter(float seconds, std::function<void()> call);
  RoutineHandle CallEvery(float firstAfter, float interval, std::function<void()> call);

  /// Once, when the node is first active (in a scene being built: when it is whole), enabled or not.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the component's first frame.
  virtual void OnStart() {}
  virtual void OnFixedStep() {}
  virtual void OnFrame() {}
  /// After the routines: the step of state machines and particles.
  virtual void OnAnimate() {}
  virtual void OnLateFrame() {}
  virtual void OnDisable() {}
  /// Only for a component that was created.
  virtual void OnDestroy() {}

  /// The node's world pose changed, for the first time since it was last read.
  virtual void OnMoved() {}

  /// Reaches the nodes of both colliders. `other` is still readable when it leaves by being destroyed.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

  /// From the `Animator` of the same node: a clip's event, and the moment to set this frame's reach and gaze.
  virtual void OnAnimationEvent(std::string_view /*name*/) {}
  virtual void OnInverseKinematics() {}
  /// From the `Animator` of the same node, after it has worked out `RootMotion`.
  virtual void OnRootMotion() {}

  /// After the enable steps of a new scene, on its own components and on those that outlived the last one.
  virtual void OnSceneLoaded() {}
  virtual void OnFocus(bool /*focused*/) {}
  /// On every created component of an active node, before anything is destroyed.
  virtual void OnQuit() {}

  /// A message from the host to this node's name.
  virtual void OnHostMessage(std::string_view /*method*/, std::string_view /*text*/) {}

  const ComponentType& Type() const { return *type; }

 protected:
  Component() = default;
  Component(const Component& original);

 private:
  friend class Node;
  friend class Lifecycle;
  friend class Scheduler;

  const ComponentType* type = nullptr;
  std::vector<RoutineHandle> routines;
  std::uint64_t sequence = 0;
  int rank = 0;
  unsigned listedSteps = 0;
  bool enabled = true;
  bool created = false;
  bool started = false;
  bool running = false;
  bool dying = false;
};

namespace detail {

template <class T>
constexpr unsigned OverriddenSteps() {
  using Inherited = void (Component::*)();
  constexpr std::array inherited = {requires {requires std::same_as<decltype(&T::OnFixedStep), Inherited>;
}
, requires { requires std::same_as<decltype(&T::OnFrame), Inherited>; }
, requires { requires std::same_as<decltype(&T::OnAnimate), Inherited>; }
, requires { requires std::same_as<decltype(&T::OnLateFrame), Inherited>; }
, requires { requires std::same_as<decltype(&T::OnMoved), Inherited>; }
,
};  // namespace detail
unsigned steps = 0;
for (unsigned step = 0; step < inherited.size(); ++step) steps |= inherited[step] ? 0 : 1U << step;
return steps;
}  // namespace sorvane

template <class T>
constexpr auto Copier() -> decltype(ComponentType::copy) {
  if constexpr (std::is_copy_constructible_v<T>) {
    return [](const Component& original) -> std::unique_ptr<Component> {
      return std::make_unique<T>(static_cast<const T&>(original));
    };
  } else {
    return nullptr;
  }
}

}  // namespace detail

template <class T>
inline const ComponentType componentTypeOf{typeid(T), detail::Copier<T>(), detail::OverriddenSteps<T>()};

}  // namespace sorvane
