/*
 * Decides when components are created, enabled, started, stepped and destroyed, and makes those
 * calls through `Guarded`. A change to the tree goes through `Propagate`, which marks nodes and
 * gathers components; `Awaken` or `UpdateRunning` then brings each component in line. Those that
 * begin to run wait in `starting` for `RunStarts` and in a list per frame step for `Run`.
 * Destruction ends components first, then parks live objects in `destroyed` until `FreeDestroyed`.
 * All of it shares `world`.
 */
#include "engine/scene/Lifecycle.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <unordered_map>

#include "engine/base/Immortal.h"
#include "engine/scene/Guard.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Time.h"

namespace sorvane {
namespace {

// Both arrays must follow the order of `Step`, whose value is the index into `frameCalls` and
// `world.lists`. `Step::Moved` comes last and has no list.
constexpr std::array frameSteps = {Step::FixedStep, Step::Frame, Step::Animate, Step::LateFrame};
constexpr std::array frameCalls = {&Component::OnFixedStep, &Component::OnFrame, &Component::OnAnimate,
                                   &Component::OnLateFrame};

/// The components that take one step. Newcomers wait at the end until the list is next tidied.
struct StepList {
  std::vector<Ref<Component>> members;
  // Set when a member joins or `Run` meets one that has stopped, so that an unchanged list is not
  // tidied again.
  bool untidy = false;
};

struct World {
  std::unique_ptr<Node> root;
  std::unordered_map<std::type_index, int> ranks;
  std::array<StepList, frameSteps.size()> lists;
  std::vector<Ref<Component>> starting;
  std::vector<Ref<Node>> doomedNodes;
  std::vector<Ref<Component>> doomedComponents;
  // Objects already taken out of the tree, kept in memory because their own methods may still be
  // on the call stack.
  std::vector<std::unique_ptr<Object>> destroyed;
  std::int64_t frame = 0;
};

World& world = Immortal<World>();
std::atomic<std::uint64_t> nextSequence = 0;

unsigned Bit(Step step) { return 1U << static_cast<unsigned>(step); }
StepList& ListOf(Step step) { return world.lists[static_cast<std::size_t>(step)]; }

}  // namespace

std::int64_t Time::FrameCount() { return world.frame; }
// Time is counted in frames, not read from a clock, so it stands still between calls of
// `BeginFrame`.
double Time::Elapsed() { return static_cast<double>(world.frame) / framesPerSecond; }

Node& Lifecycle::Root() {
  if (!world.root) {
    world.root = MakeStagingRoot();
    // `Propagate` hands this flag down from parent to child, so it is what makes a tree hung here
    // part of the running scene.
    world.root->live = true;
  }
  return *world.root;
}

std::unique_ptr<Node> Lifecycle::MakeStagingRoot() { return std::make_unique<Node>(Node::Permit{}, ""); }

void Lifecycle::ReplaceScene(Node& staged, const std::vector<std::type_index>& stepOrder) {
  for (const Ref<Node>& old : Root().Children()) {
    if (old && !old->kept) DestroyNow(*old);
  }

  world.ranks.clear();
  // A type listed twice keeps its first place, as `emplace` leaves an existing entry alone: A, B,
  // A, C gives A 0, B 1 and C 2.
  for (const std::type_index& type : stepOrder) world.ranks.emplace(type, static_cast<int>(world.ranks.size()));

  Components arrived;
  // The whole scene is adopted before anything is awakened, so `OnCreate` finds every top node in
  // place and runs in one order across them all.
  for (auto& top : std::exchange(staged.children, {})) Propagate(Root().Adopt(std::move(top)), arrived);
  Awaken(std::move(arrived));
  Broadcast([](Component& component) {
    if (component.running) component.OnSceneLoaded();
  });
}

// Needs a parent. It only gathers components and calls none of them, so no game code can alter the
// tree during the walk.
void Lifecycle::Propagate(Node& node, Components& changed) {
  const bool active = node.activeSelf && node.parent->activeInTree;
  const bool live = node.parent->live;
  // What lies below depends on these two flags and its own `activeSelf`, so when neither has
  // changed the subtree needs no visit.
  if (active == node.activeInTree && live == node.live) return;

  node.activeInTree = active;
  node.live = live;
  if (live) {
    for (const auto& component : node.components) changed.emplace_back(*component);
  }
  for (const auto& child : node.children) Propagate(*child, changed);
}

void Lifecycle::UpdateActive(Node& node) {
  if (!node.parent) return;
  Components changed;
  Propagate(node, changed);
  if (node.activeInTree) {
    Awaken(std::move(changed));
    return;
  }
  // Each reference is checked as it is reached, because an `OnDisable` may destroy a component
  // further on.
  for (const Ref<Component>& component : changed) {
    if (component) component->StopRoutines();
    if (component) UpdateRunning(*component);
  }
}

void Lifecycle::Attached(Component& component) {
  // Numbered even when the node is not running yet, so that a later `Awaken` still sees the order
  // of attaching.
  component.sequence = nextSequence++;
  if (OnRunningNode(component)) Awaken({component});
}

bool Lifecycle::OnRunningNode(const Component& component) {
  const Node* node = component.node.Get();
  return node && node->live && node->activeInTree && !component.dying;
}

bool Lifecycle::Before(const Component& a, const Component& b) {
  // Rank decides first and sequence breaks ties: (0, 9) comes before (1, 2), which comes before
  // (1, 5).
  return std::pair(a.rank, a.sequence) < std::pair(b.rank, b.sequence);
}

void Lifecycle::Sort(Components& components) {
  // Empty references must go first, since the comparison dereferences both sides.
  std::erase_if(components, [](const Ref<Component>& component) { return !component; });
  std::ranges::sort(components, [](const Ref<Component>& a, const Ref<Component>& b) { return Before(*a, *b); });
}

// Works in two passes, so that every `OnCreate` of the group has been called before its first
// `OnEnable`. Types without a rank come after all ranked ones.
void Lifecycle::Awaken(Components components) {
  if (components.empty()) return;
  for (const Ref<Component>& component : components) {
    const auto rank = world.ranks.find(component->type->id);
    component->rank = rank == world.ranks.end() ? std::numeric_limits<int>::max() : rank->second;
  }
  Sort(components);

  for (const Ref<Component>& reference : components) {
    Component* component = reference.Get();
    // Checked anew for each one, as an earlier `OnCreate` may have destroyed it or deactivated its
    // node. One passed over for an inactive node is created when that node is activated.
    if (!component || component->created || !OnRunningNode(*component)) continue;
    component->created = true;
    Guarded(*component, [&] { component->OnCreate(); });
  }
  for (const Ref<Component>& component : components) {
    if (component) UpdateRunning(*component);
  }
}

void Lifecycle::UpdateRunning(Component& component) {
  const bool shouldRun = component.enabled && component.created && OnRunningNode(component);
  if (shouldRun == component.running) return;
  // Set before the call, so that a nested `UpdateRunning` compares against the new state and does
  // not repeat the same call.
  component.running = shouldRun;
  if (shouldRun) Enlist(component);
  Guarded(component, [&] { shouldRun ? component.OnEnable() : component.OnDisable(); });
}

void Lifecycle::Enlist(Component& component) {
  if (!component.started) world.starting.emplace_back(component);
  for (const Step step : frameSteps) {
    // The bit stays set while a stopped component is still in the list, so disabling and enabling
    // it again before a `Tidy` does not list it twice.
    if (!component.type->Has(step) || (component.listedSteps & Bit(step))) continue;
    component.listedSteps |= Bit(step);
    ListOf(step).members.emplace_back(component);
    ListOf(step).untidy = true;
  }
}

void Lifecycle::BeginFrame() { ++world.frame; }

void Lifecycle::RunStarts() {
  // An `OnStart` may enable further components; they land in the emptied list and are started by
  // the next round of this loop.
  while (!world.starting.empty()) {
    Components batch = std::exchange(world.starting, {});
    Sort(batch);
    for (const Ref<Component>& reference : batch) {
      Component* component = reference.Get();
      // One that was disabled meanwhile is dropped here, and `Enlist` puts it back when it runs
      // again. The `started` check also covers a component queued twice.
      if (!component || component->started || !component->running) continue;
      component->started = true;
      Guarded(*component, [&] { component->OnStart(); });
    }
  }
}

void Lifecycle::Tidy(Step step) {
  StepList& list = ListOf(step);
  std::erase_if(list.members, [&](const Ref<Component>& member) {
    // Without clearing the bit, `Enlist` would take the component for listed and it would never
    // get this step again.
    if (member && !member->running) member->listedSteps &= ~Bit(step);
    return !member || !member->running;
  });
  // Those in the list when it was last tidied are still in order, and newcomers wait behind them: only those need
  // sorting, to be merged in. No two share a place in the order, so this is the order a whole sort would give.
  const auto before = [](const Ref<Component>& a, const Ref<Component>& b) { return Before(*a, *b); };
  // With equal ranks and sequences 1, 4, 7, 5, 2 the sorted part ends before 5; the rest becomes
  // 2, 5 and the merge gives 1, 2, 4, 5, 7.
  const auto unsorted = std::ranges::is_sorted_until(list.members, before);
  std::sort(unsorted, list.members.end(), before);
  std::inplace_merge(list.members.begin(), unsorted, list.members.end(), before);
  list.untidy = false;
}

void Lifecycle::Run(Step step) {
  StepList& list = ListOf(step);
  if (list.untidy) Tidy(step);

  const auto call = frameCalls[static_cast<std::size_t>(step)];
  // The count is fixed and members are reached by index, because a call may append to the list and
  // move its storage. Newcomers wait for the next run.
  const std::size_t count = list.members.size();
  for (std::size_t index = 0; index < count; ++index) {
    Component* component = list.members[index].Get();
    if (!component || !component->running) {
      list.untidy = true;
    } else if (component->started || step == Step::Animate) {
      // `Animate` gets here even before `OnStart`; the other steps wait for it.
      Guarded(*component, [&] { (component->*call)(); });
    }
  }
}

void Lifecycle::Broadcast(const std::function<void(Component&)>& call) {
  // A snapshot, so that the calls may change the tree. Disabled components are included if they
  // were created, hence the `running` check in `ReplaceScene`.
  Components all = Root().GetAllInSubtree<Component>();
  std::erase_if(all, [](const Ref<Component>& component) { return !component->created || !OnRunningNode(*component); });
  Sort(all);
  for (const Ref<Component>& reference : all) {
    if (Component* component = reference.Get()) Guarded(*component, [&] { call(*component); });
  }
}

void Lifecycle::DestroyLater(Node& node) {
  if (node.live) {
    world.doomedNodes.emplace_back(node);
  } else {
    // Outside the running scene nothing is put off: the node goes at once.
    DestroyNow(node);
  }
}

void Lifecycle::DestroyLater(Component& component) {
  if (component.node && component.node->live) {
    world.doomedComponents.emplace_back(component);
  } else {
    DestroyNow(component);
  }
}

void Lifecycle::Finish(const Components& components) {
  std::vector<Component*> ending;
  for (const Ref<Component>& component : components) {
    // All are marked before any call is made, so a callback that destroys one of them again finds
    // it already ending. Every `OnDisable` then comes before the first `OnDestroy`.
    if (!std::exchange(component->dying, true)) ending.push_back(component.Get());
  }
  for (Component* component : ending) UpdateRunning(*component);
  for (Component* component : ending) {
    if (component->created) Guarded(*component, [&] { component->OnDestroy(); });
    for (const RoutineHandle& routine : component->routines) routine.Stop();
  }
}

void Lifecycle::Retire(Node& node) {
  for (const auto& child : node.children) Retire(*child);
  for (const auto& component : node.components) component->Retire();
  node.dying = true;
  // `live` is left as it was, because `DestroyNow` still reads it after this.
  node.activeInTree = false;
  node.Retire();
}

void Lifecycle::DestroyNow(Node& node) {
  if (std::exchange(node.dying, true)) return;
  // Comes before `Retire` and `Detach`, so that the last callbacks still find the node in its
  // place in the tree.
  Finish(node.GetAllInSubtree<Component>());
  if (!node.parent) return;

  Retire(node);
  std::unique_ptr<Node> remains = node.Detach();
  // A node that was not live is freed on return, so the caller must not touch it afterwards.
  if (node.live) world.destroyed.push_back(std::move(remains));
}

void Lifecycle::DestroyNow(Component& component) {
  if (component.dying) return;
  Finish({component});
  Node* node = component.node.Get();
  if (!node) return;

  component.Retire();
  const auto place = std::ranges::find(node->components, &component, &std::unique_ptr<Component>::get);
  // Moved out before the erase, which would otherwise delete the component on the spot.
  if (node->live) world.destroyed.push_back(std::move(*place));
  node->components.erase(place);
}

void Lifecycle::DestroyDoomed() {
  while (!world.doomedNodes.empty() || !world.doomedComponents.empty()) {
    // Taking the list out leaves an empty one for whatever the callbacks doom; the outer loop goes
    // on until both stay empty.
    for (const Ref<Component>& component : std::exchange(world.doomedComponents, {})) {
      if (component) DestroyNow(*component);
    }
    for (const Ref<Node>& node : std::exchange(world.doomedNodes, {})) {
      if (node) DestroyNow(*node);
    }
  }
}

void Lifecycle::FreeDestroyed() { world.destroyed.clear(); }

void Lifecycle::Reset() {
  while (Root().ChildCount() > 0) DestroyNow(*Root().children.back());
  Scheduler::Reset();
  // Frees the root and sets the frame count back to 0, after the callbacks above have had a whole
  // world to work with. `nextSequence` lies outside and counts on.
  world = {};
}

}  // namespace sorvane
