#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/Node.h"

namespace sorvane {

/// Given to the function that builds a scene. That function may run on another thread while the old scene plays, and no
/// step of a component runs until it has returned: it makes nodes, sets fields and loads resources, and leaves the
/// game's state and `Random()` alone.
class SceneBuilder {
 public:
  explicit SceneBuilder(std::function<void(float)> report) : report(std::move(report)) {}

  /// Within each step, components of these types run first, in this order; then all others, in order of creation.
  template <class... Types>
  void SetStepOrder() {
    stepOrder = {typeid(Types)...};
  }

  /// How much of the work is done, 0 to 1.
  void ReportProgress(float progress) const { report(progress); }

  const std::vector<std::type_index>& StepOrder() const { return stepOrder; }

 private:
  std::function<void(float)> report;
  std::vector<std::type_index> stepOrder;
};

using SceneFunction = std::function<void(SceneBuilder&)>;

/// A scene on its way. It replaces the running one at the start of the frame after it is whole.
class SceneLoad {
 public:
  virtual ~SceneLoad() = default;
  virtual float Progress() const = 0;
};

namespace Scene {

/// Scenes are numbered in the order they are registered. A known name is given the new function.
void Register(std::string name, SceneFunction build);

/// Builds the scene and replaces the running one at once. Not to be called from inside a step.
void Load(std::string_view name);

/// An unknown scene is logged as an error and gives no load.
std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name);
std::shared_ptr<SceneLoad> LoadInBackground(int index);

const std::string& ActiveName();

/// The nameless parent of the top-level nodes (of the scene being built, while this thread builds one).
Node& Root();

/// The first active node of that name; further names after "/" lead down from it, to inactive nodes too.
Ref<Node> Find(std::string_view path);
Ref<Node> FindWithTag(std::string_view tag);
std::vector<Ref<Node>> FindAllWithTag(std::string_view tag);

/// The components of that type on active nodes.
template <class T>
std::vector<Ref<T>> FindAll() {
  std::vector<Ref<T>> all = Root().GetAllInSubtree<T>();
  std::erase_if(all, [](const Ref<T>& component) { return !component->node->Active(); });
  return all;
}

template <class T>
Ref<T> FindFirst() {
  const std::vector<Ref<T>> all = FindAll<T>();
  return all.empty() ? Ref<T>{} : all.front();
}

/// The one component of its type, searched for again whenever the last one found is gone.
template <class T>
Ref<T> Single() {
  static Ref<T> found;
  if (!found) found = FindFirst<T>();
  return found;
}

}  // namespace Scene
}  // namespace sorvane
