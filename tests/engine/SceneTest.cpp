/*
 * Checks the order in which nodes, components, scenes and routines live through a frame, from
 * waking to destruction. Components write each step into a shared trace or raise a counter, the
 * test moves the engine on by a number of frames, and the result is compared with the expected
 * order. Much of the engine's work is put off to a later point in the frame, so what holds before
 * and after the next call of Frames is often the very thing under test. The routine tests build on
 * the scene tests and add an owner and a separate counter.
 */
#include "engine/scene/Scene.h"

#include "engine/platform/Host.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Event.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace sorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Trace = std::vector<std::string>;

/// Writes down every step that it is given.
class Witness : public Component {
 public:
  // The trace is held by reference and also receives the steps of the engine's own shutdown, so it
  // must outlive the engine.
  Witness(Trace& trace, std::string prefix = {}) : trace(trace), prefix(std::move(prefix)) {}

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFrame() override { Note("frame"); }
  void OnQuit() override { Note("quit"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

 protected:
  void Note(const std::string& step) { trace.push_back(prefix + step); }

 private:
  Trace& trace;
  std::string prefix;
};

// It behaves like its base and exists as a type of its own so that a scene's step order can name
// it.
class EarlyWitness final : public Witness {
 public:
  using Witness::Witness;
};

class WholeFrameWitness final : public Witness {
 public:
  using Witness::Witness;

  void OnFixedStep() override { Note("fixed"); }
  void OnAnimate() override { Note("animate"); }
  void OnLateFrame() override { Note("late"); }
  void OnHostMessage(std::string_view method, std::string_view /*text*/) override { Note(std::string(method)); }

  Routine Watch() {
    co_await NextFrame{};
    Note("routine");
    co_await EndOfFrame{};
    Note("end");
  }
};

// Holds references in several forms, alone, in a list and in an event, so that cloning and
// destruction can be tested on each.
struct Link final : Component {
  Ref<Node> target;
  std::vector<Ref<Link>> others;
  Event<> poked;
  int count = 0;
  std::function<void()> eachFrame;

  void Count() { ++count; }
  void OnFrame() override {
    if (eachFrame) eachFrame();
  }
};

/// A base of its own, so that the trace outlives the engine that writes to it.
struct Traced {
  Trace trace;
};

// Bases are built in the order listed and destroyed in reverse, so Traced has to stand before
// EngineTest.
class SceneTest : protected Traced, public EngineTest {
 protected:
  // Hands over the steps so far and leaves the trace empty, so the next check sees only what came
  // after.
  Trace Taken() { return std::exchange(trace, {}); }
};

TEST_F(SceneTest, AFrameRunsItsStepsInOrder) {
  Frames();
  const auto witness = Node::Create("Witness")->Add<WholeFrameWitness>(trace);
  witness->StartRoutine(witness->Watch());
  // Destroy only marks the node. It still starts and runs its frame, and goes after the late step
  // but before routines that wait for the end of the frame.
  Node::Create("Doomed")->Add<Witness>(trace, "doomed ")->node->Destroy();
  // Drops the create and enable steps, which ran as soon as the components were added.
  Taken();
  // The message is not delivered here but as the first step of the next frame, even before start.
  Host::Send("Witness", "message", "");
  Frames();
  EXPECT_THAT(trace, ElementsAre("message", "start", "doomed start", "fixed", "frame", "doomed frame", "routine",
                                 "animate", "late", "doomed disable", "doomed destroy", "end"));

  Taken();
  Frames(Time::framesPerSecond);
  // A second has 60 frames and 50 fixed steps, so some frames pass without one.
  EXPECT_EQ(std::ranges::count(trace, "fixed"), 50);
}

TEST_F(SceneTest, ASceneWakesWhenItIsWholeAndInItsDeclaredOrder) {
  Scene::Register("Stage", [&](SceneBuilder& builder) {
    // EarlyWitness goes first in each step, although its node is made second.
    builder.SetStepOrder<EarlyWitness>();
    Node::Create("A")->Add<Witness>(trace, "a ");
    Node::Create("B")->Add<EarlyWitness>(trace, "b ");
    const Ref<Node> asleep = Node::Create("Asleep");
    asleep->SetActive(false);
    asleep->Add<Witness>(trace, "asleep ");
    // This entry precedes each create in the trace, which shows that components wait until the
    // whole scene is built. The inactive node's component does not wake at all.
    trace.emplace_back("built");
  });
  Scene::Load("Stage");
  Frames();
  EXPECT_THAT(Taken(), ElementsAre("built", "b create", "a create", "b enable", "a enable", "b start", "a start",
                                   "b frame", "a frame"));

  engine.Quit();
  // Quitting again does nothing: each component gets its quit step once.
  engine.Quit();
  EXPECT_THAT(Taken(), ElementsAre("b quit", "a quit"));
}

TEST_F(SceneTest, ANodeIsCreatedAndStartedOnceHoweverOftenItIsSwitched) {
  const Ref<Node> parent = Node::Create("Parent");
  parent->SetActive(false);
  parent->AddChild("Child")->Add<Witness>(trace);
  Frames();
  EXPECT_THAT(trace, IsEmpty());

  parent->SetActive(true);
  Frames();
  // Off and on again with no frame in between still gives disable and enable at once, but no
  // second create or start.
  parent->SetActive(false);
  parent->SetActive(true);
  Frames();
  EXPECT_THAT(trace, ElementsAre("create", "enable", "start", "frame", "disable", "enable", "frame"));
}

TEST_F(SceneTest, ABackgroundLoadReportsItsProgressAndSparesKeptNodes) {
  Scene::Register("Next", [](SceneBuilder& builder) {
    Node::Create("New");
    builder.ReportProgress(0.5F);
  });
  const Ref<Node> old = Node::Create("Old");
  const Ref<Node> kept = Node::Create("Kept");
  kept->KeepAcrossScenes();

  const auto load = Scene::LoadInBackground("Next");
  Frames();
  // The progress is what the builder last reported. The new node is already made by then, but
  // searches must not find it until the scene takes over.
  EXPECT_EQ(load->Progress(), 0.5F);
  EXPECT_FALSE(Scene::Find("New"));

  ASSERT_TRUE(RunUntil([] { return Scene::ActiveName() == "Next"; }, 1));
  EXPECT_TRUE(Scene::Find("New") && kept);
  EXPECT_FALSE(old);
}

TEST_F(SceneTest, ASceneThatCannotBeBuiltEndsTheGameWithoutItsQuitSteps) {
  Scene::Register("Broken", [](SceneBuilder&) { throw std::runtime_error("no catalogue"); });
  Node::Create("Saver")->Add<Witness>(trace);
  Scene::LoadInBackground("Broken");
  Settings::SetInt("coins", 5);  // as a half-loaded shop might
  EXPECT_THAT([&] { Frames(10); }, testing::ThrowsMessage<FatalError>(HasSubstr("no catalogue")));
  // Quitting after the failure must neither run quit steps nor save, or a half-built state would
  // overwrite what the player had.
  engine.Quit();
  EXPECT_THAT(trace, testing::Not(testing::Contains("quit")));
  EXPECT_FALSE(Files::Exists(home.Get() / "settings.xml")) << "Nor are its settings saved.";
}

// Searches through the scene pass over the inactive child, while those that start from its parent
// find it, so it can still be reached to be switched on.
TEST_F(SceneTest, OnlySearchesAmongChildrenSeeInactiveNodes) {
  const Ref<Node> parent = Node::Create("Parent");
  const Ref<Node> child = parent->AddChild("Child");
  child->Add<Link>();
  child->SetActive(false);
  EXPECT_FALSE(Scene::Find("Child"));
  EXPECT_FALSE(Scene::FindFirst<Link>());
  EXPECT_EQ(parent->Find("Child"), child);
  EXPECT_TRUE(parent->GetInSubtree<Link>());
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseUnlessAskedNotTo) {
  const Ref<Node> parent = Node::Create("Parent");
  parent->SetPosition({10, 0, 0});
  parent->SetEuler({0, 90, 0});
  parent->SetLocalScale(Vec3{2});
  const Ref<Node> node = Node::Create("Node");
  node->SetPosition({0, 0, 4});

  node->SetParent(parent);
  EXPECT_EQ(node->Position(), Vec3(0, 0, 4));
  EXPECT_EQ(node->Euler(), Vec3(0));
  EXPECT_EQ(node->WorldScale(), Vec3(1));

  // Taking the parent away keeps the world pose too, so the node is back at (0, 0, 4) for the next
  // step.
  node->SetParent({});
  node->SetParent(parent, false);
  // The old pose is now read as local: (0, 0, 4) is doubled to (0, 0, 8), turned by 90 degrees to
  // (8, 0, 0) and moved by 10 to (18, 0, 0).
  EXPECT_EQ(node->Position(), Vec3(18, 0, 0));
  // The node is already a child of this parent, so the reverse would close a loop.
  EXPECT_THROW(parent->SetParent(node), std::logic_error);
}

TEST_F(SceneTest, ACloneRefersToItsOwnPartsAndToTheSameOutsiders) {
  const Ref<Link> outsider = Node::Create("Outsider")->Add<Link>();
  const Ref<Node> original = Node::Create("Rack");
  const Ref<Link> top = original->Add<Link>();
  const Ref<Link> part = original->AddChild("Part")->Add<Link>();
  top->target = part->node;
  top->others = {part, outsider};
  top->poked.Add(part, &Link::Count);
  // A reference captured in a lambda has to be redirected in the clone just like a bound one.
  top->poked.Add([part] { part->Count(); });
  top->poked.Add(outsider, &Link::Count);

  const Ref<Node> copy = original->Clone();
  const Ref<Link> copiedPart = copy->Find("Part")->Get<Link>();
  EXPECT_EQ(copy->name, "Rack(Clone)");
  EXPECT_EQ(copy->Get<Link>()->target, copiedPart->node);
  EXPECT_THAT(copy->Get<Link>()->others, ElementsAre(copiedPart, outsider));

  copy->Get<Link>()->poked();
  // The copy's event calls the copied part twice, once through each kind of listener, and the
  // shared outsider once. The original part is left alone.
  EXPECT_THAT((std::array{part->count, copiedPart->count, outsider->count}), ElementsAre(0, 2, 1));
}

TEST_F(SceneTest, AReferenceStaysEmptyWhenItsSlotIsUsedAgain) {
  const Ref<Node> node = Node::Create("Node");
  const Ref<Link> link = node->AddChild("Child")->Add<Link>();
  node->Destroy();
  // Destruction waits for the frame, so the references still hold here.
  EXPECT_TRUE(link);
  Frames();
  // New nodes may take over the freed places, and the old references must not come to life on
  // them.
  for (int newcomer = 0; newcomer < 5; ++newcomer) Node::Create("Newcomer");
  EXPECT_FALSE(node || link);
  EXPECT_THROW(link->Count(), EmptyReference);
}

TEST_F(SceneTest, FollowingAnEmptyReferenceEndsOnlyThatCall) {
  const LogCapture log;
  const Ref<Link> faulty = Node::Create("Faulty")->Add<Link>();
  const Ref<Link> sound = Node::Create("Sound")->Add<Link>();
  // The target was never set, so following it throws inside OnFrame. The engine logs that once per
  // frame, naming component and node, and goes on to the other component.
  faulty->eachFrame = [faulty] { faulty->target->SetActive(false); };
  sound->eachFrame = [sound] { sound->Count(); };
  Frames(2);
  EXPECT_EQ(sound->count, 2);
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Link on Faulty"), HasSubstr("Link on Faulty")));
}

Routine CountEvery(float seconds, Ref<Link> link) {
  for (;;) {
    link->Count();
    co_await Seconds{seconds};
  }
}

Routine ActThenCount(std::function<void()> act, Ref<Link> counter) {
  // The wait lets StartRoutine return first, so the caller's handle is already assigned when act
  // uses it to stop this very routine.
  co_await NextFrame{};
  act();
  counter->Count();
  co_await NextFrame{};
  counter->Count();
}

class RoutineTest : public SceneTest {
 protected:
  // The counter sits on a node of its own, so it can still be read after the owner has been
  // switched off or destroyed.
  Ref<Link> owner = Node::Create("Owner")->Add<Link>();
  Ref<Link> counter = Node::Create("Counter")->Add<Link>();
};

TEST_F(RoutineTest, RunsAtOnceAndWaitsWholeFrames) {
  // Waits are rounded up to whole frames and take at least one: at 60 frames a second, 0.105
  // seconds are 6.3 frames and so 7.
  for (const auto& [seconds, frames] : {std::pair(-1.0F, 1), {0.0F, 1}, {0.1F, 6}, {0.105F, 7}, {2.0F, 120}}) {
    counter->count = 0;
    const RoutineHandle routine = owner->StartRoutine(CountEvery(seconds, counter));
    Frames(frames - 1);
    EXPECT_EQ(counter->count, 1) << seconds;
    Frames();
    EXPECT_EQ(counter->count, 2) << seconds;
    routine.Stop();
  }
}

TEST_F(RoutineTest, OneThatEndsItselfOrItsOwnerStopsAtItsNextWait) {
  RoutineHandle routine;
  const std::function<void()> endings[] = {[&] { routine.Stop(); }, [&] { owner->node->SetActive(false); },
                                           [&] { owner->DestroyNow(); }, [&] { owner->node->DestroyNow(); }};
  for (const auto& ending : endings) {
    // Some endings destroy the owner, so each round begins with a new one.
    owner = Node::Create("Owner")->Add<Link>();
    counter->count = 0;
    routine = owner->StartRoutine(ActThenCount(ending, counter));
    Frames(3);
    // The routine runs on after its ending up to the next wait, which gives the one count; the
    // count behind that wait is never reached.
    EXPECT_EQ(counter->count, 1);
    EXPECT_FALSE(routine.Running());
  }
}

TEST_F(RoutineTest, DelayedCallsOutlastDeactivationButNotDestruction) {
  // The first call comes after 0.5 seconds and then one each second, so 0.5 and 1.5 fall before
  // the destruction, and 2.5 and 3.5 would come after it.
  owner->CallEvery(0.5F, 1, [&] { counter->Count(); });
  owner->node->SetActive(false);
  engine.RunFor(2);
  owner->Destroy();
  engine.RunFor(2);
  EXPECT_EQ(counter->count, 2);
}

Routine WaitForTwoFrameEnds(std::vector<std::int64_t>& frames) {
  for (int wait = 0; wait < 2; ++wait) {
    co_await EndOfFrame{};
    frames.push_back(Time::FrameCount());
  }
}

Routine Outer(std::vector<std::int64_t>& frames) {
  co_await WaitForTwoFrameEnds(frames);
  frames.push_back(-Time::FrameCount());
}

TEST_F(RoutineTest, AnAwaitedRoutineRunsAsAPartOfItsCaller) {
  std::vector<std::int64_t> frames;
  owner->StartRoutine(Outer(frames));
  Frames(4);
  // The negative entry has the same frame number as the last positive one, so the caller goes on
  // in the very frame in which the awaited routine ends.
  EXPECT_THAT(frames, ElementsAre(1, 2, -2));
}

Routine WaitForWord(std::shared_ptr<std::string> word, std::string wanted, Ref<Link> counter) {
  // This condition refers to the routine's own parameters, which live as long as the routine; the
  // second one carries copies, including a share of the word.
  co_await Until{[&] { return *word == wanted; }};
  counter->Count();
  const auto changed = [word, wanted] { return *word != wanted; };
  co_await Until{changed};
  counter->Count();
}

TEST_F(RoutineTest, AConditionIsAskedEachFrameAndFreedWithItsRoutine) {
  const auto word = std::make_shared<std::string>();
  // A text this long does not fit inside the string object, so the condition's copy owns memory
  // that has to be released as well.
  const std::string wanted(100, 'x');
  owner->StartRoutine(WaitForWord(word, wanted, counter));
  Frames(3);
  EXPECT_EQ(counter->count, 0);
  *word = wanted;
  Frames(3);
  EXPECT_EQ(counter->count, 1);

  owner->StopRoutines();
  Frames();
  // Only the test's own share is left, so stopping the routine in the middle of a wait has freed
  // its parameters and its pending condition.
  EXPECT_EQ(word.use_count(), 1);
}

}  // namespace
}  // namespace sorvane
