#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "engine/scene/Node.h"

namespace sorvane {

/// Takes nodes and components through their lives: creation, enabling, the steps of a frame, and destruction.
class Lifecycle {
 public:
  /// The parent of the running scene's top-level nodes.
  static Node& Root();

  /// The parent for a scene that is being built; nothing below it runs.
  static std::unique_ptr<Node> MakeStagingRoot();

  /// Destroys the running scene, but for the nodes that outlive it, and brings the staged one to life.
  static void ReplaceScene(Node& staged, const std::vector<std::type_index>& stepOrder);

  /// After a node's own flag or its parent has changed.
  static void UpdateActive(Node& node);
  static void UpdateRunning(Component& component);
  static void Attached(Component& component);

  static void DestroyLater(Node& node);
  static void DestroyLater(Component& component);
  static void DestroyNow(Node& node);
  static void DestroyNow(Component& component);

  static void BeginFrame();
  static void RunStarts();
  static void Run(Step step);
  static void DestroyDoomed();
  static void FreeDestroyed();

  /// Calls every created component of an active node, in step order.
  static void Broadcast(const std::function<void(Component&)>& call);

  /// Destroys everything.
  static void Reset();

 private:
  using Components = std::vector<Ref<Component>>;

  static void Propagate(Node& node, Components& changed);
  static void Awaken(Components components);
  static void Sort(Components& components);
  static bool Before(const Component& a, const Component& b);
  static bool OnRunningNode(const Component& component);
  static void Enlist(Component& component);
  static void Tidy(Step step);
  static void Finish(const Components& components);
  static void Retire(Node& node);
};

}  // namespace sorvane
