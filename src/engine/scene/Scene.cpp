#include "engine/scene/Scene.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "engine/platform/Background.h"
#include "engine/platform/Resources.h"
#include "engine/render/FrameRenderer.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneLoader.h"

namespace sorvane {
namespace {

OrderedMap<std::string, SceneFunction> scenes;
std::string activeName;
thread_local Node* stagingRoot = nullptr;

/// A scene apart from the running one.
class StagedScene {
 public:
  explicit StagedScene(std::string name) : name(std::move(name)), build(scenes.At(this->name)) {}

  void Build(std::function<void(float)> report) {
    stagingRoot = root.get();
    try {
      SceneBuilder builder(std::move(report));
      build(builder);
      stepOrder = builder.StepOrder();
    } catch (const std::exception& problem) {
      failure = problem.what();
    }
    stagingRoot = nullptr;
  }

  void Activate() {
    if (failure) throw FatalError(fmt::format("The scene {} could not be built: {}", name, *failure));
    activeName = name;
    Lifecycle::ReplaceScene(*root, stepOrder);
  }

 private:
  std::string name;
  SceneFunction build;
  std::unique_ptr<Node> root = Lifecycle::MakeStagingRoot();
  std::vector<std::type_index> stepOrder;
  std::optional<std::string> failure;
};

/// Builds a scene on a thread of its own. In lockstep the two threads take turns, one progress report to a frame, so
/// that the load takes the same number of frames on every machine.
class ThreadedLoad final : public SceneLoad {
 public:
  explicit ThreadedLoad(std::string name) : scene(std::move(name)), worker([this] { Work(); }) {}
  ~ThreadedLoad() override { Finish(); }

  float Progress() const override { return progress; }

  /// Once a frame. It says so only when it has reported all of its progress in an earlier frame.
  bool Whole() {
    if (done) return std::exchange(seenDone, true);
    std::unique_lock lock(mutex);
    if (takesTurns) {
      workersTurn = true;
      turn.notify_all();
      turn.wait(lock, [this] { return !workersTurn; });
    }
    return false;
  }

  void Finish() {
    {
      const std::scoped_lock lock(mutex);
      takesTurns = false;
    }
    turn.notify_all();
    if (worker.joinable()) worker.join();
  }

  std::optional<StagedScene> scene;

 private:
  void Work() {
    AwaitTurn();
    scene->Build([this](float reached) {
      progress = Clamp01(reached);
      EndTurn();
      AwaitTurn();
    });
    progress = 1;
    done = true;
    EndTurn();
  }

  void AwaitTurn() {
    std::unique_lock lock(mutex);
    turn.wait(lock, [this] { return workersTurn || !takesTurns; });
  }

  void EndTurn() {
    const std::scoped_lock lock(mutex);
    workersTurn = false;
    turn.notify_all();
  }

  std::mutex mutex;
  std::condition_variable turn;
  bool takesTurns = Background::Lockstep();
  bool workersTurn = false;
  bool seenDone = false;
  std::atomic<float> progress = 0;
  std::atomic<bool> done = false;
  std::thread worker;
};

std::shared_ptr<ThreadedLoad> underWay;

void Abandon() {
  if (const auto load = std::exchange(underWay, nullptr)) {
    load->Finish();
    load->scene.reset();
  }
}

/// Before the new scene's first picture, which is when the game needs the most memory.
void ReleaseOldScene() {
  Lifecycle::FreeDestroyed();
  Resources::ReleaseUnused();
  FrameRenderer::ReleaseScene();
}

bool Known(std::string_view name) {
  const bool known = scenes.Contains(std::string(name));
  if (!known) Log::Error(fmt::format("There is no scene {}", name));
  return known;
}

/// Calls `visit` on the active nodes below `parent`, each before its children, until it answers true.
template <class Visit>
bool VisitActive(const Node& parent, const Visit& visit) {
  return std::ranges::any_of(parent.OwnedChildren(), [&](const auto& child) {
    return child->ActiveSelf() && (visit(*child) || VisitActive(*child, visit));
  });
}

}  // namespace

void Scene::Register(std::string name, SceneFunction build) { scenes[name] = std::move(build); }

void Scene::Load(std::string_view name) {
  if (!Known(name)) return;
  Abandon();
  StagedScene scene{std::string(name)};
  scene.Build([](float) {});
  scene.Activate();
}

std::shared_ptr<SceneLoad> Scene::LoadInBackground(std::string_view name) {
  if (!Known(name)) return nullptr;
  Abandon();
  underWay = std::make_shared<ThreadedLoad>(std::string(name));
  return underWay;
}

std::shared_ptr<SceneLoad> Scene::LoadInBackground(int index) {
  const bool listed = index >= 0 && index < static_cast<int>(scenes.size());
  return LoadInBackground(listed ? std::next(scenes.begin(), index)->first : fmt::format("number {}", index));
}

const std::string& Scene::ActiveName() { return activeName; }

Node& Scene::Root() { return stagingRoot ? *stagingRoot : Lifecycle::Root(); }

Ref<Node> Scene::Find(std::string_view path) {
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
  Ref<Node> found;
  const auto matches = [&](Node& node) {
    if (node.name == first) found = node.Find(rest);
    return static_cast<bool>(found);
  };

  // Most searches are for a top-level node, which need not cost a walk through the trees before it.
  for (const auto& top : Root().OwnedChildren()) {
    if (top->ActiveSelf() && matches(*top)) return found;
  }
  VisitActive(Root(), matches);
  return found;
}

Ref<Node> Scene::FindWithTag(std::string_view tag) {
  const std::vector<Ref<Node>> all = FindAllWithTag(tag);
  return all.empty() ? Ref<Node>{} : all.front();
}

std::vector<Ref<Node>> Scene::FindAllWithTag(std::string_view tag) {
  std::vector<Ref<Node>> all;
  VisitActive(Root(), [&](Node& node) {
    if (node.tag == tag) all.emplace_back(node);
    return false;
  });
  return all;
}

void SceneLoader::Update() {
  if (!underWay || !underWay->Whole()) return;
  const auto load = std::exchange(underWay, nullptr);
  load->Finish();
  load->scene->Activate();
  ReleaseOldScene();
}

void SceneLoader::Reset() {
  Abandon();
  scenes.Clear();
  activeName.clear();
}

}  // namespace sorvane
