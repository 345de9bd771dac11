#include "engine/Engine.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <random>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Descriptor.h"
#include "engine/platform/Host.h"
#include "engine/platform/InputFeed.h"
#include "engine/platform/Resources.h"
#include "engine/platform/SaveState.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Window.h"
#include "engine/render/FrameRenderer.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"

namespace sorvane {
namespace {

using RealClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr Duration frameLength{1.0 / Time::framesPerSecond};
constexpr int fixedStepsPerSecond = 50;

/// A machine that falls further behind than this slows the game down instead.
constexpr int maxFramesPerPicture = 15;

std::atomic<bool> quitRequested = false;
std::function<bool()> closeGuard;

double MillisecondsSince(RealClock::time_point start) {
  return std::chrono::duration<double, std::milli>(RealClock::now() - start).count();
}

std::string LastReason() { return std::error_code(errno, std::generic_category()).message(); }

/// Holds the persistent data folder for this copy of the game. The system keeps the lock on the folder itself, which
/// no file that is deleted or replaced inside it can undo, and ends it with the process, however that ends.
class HomeLock {
 public:
  explicit HomeLock(const Path& home) : folder(OpenFolder(home)) {
    if (flock(folder.Number(), LOCK_EX | LOCK_NB) == 0) return;
    if (errno == EWOULDBLOCK)
      throw FatalError(fmt::format("Another copy of the game is already using {}.", home.string()));
    throw FatalError(fmt::format("Cannot save in {}: it cannot be locked ({})", home.string(), LastReason()));
  }

 private:
  static int OpenFolder(const Path& home) {
    std::error_code error;
    std::filesystem::create_directories(home, error);
    const int folder = open(home.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) throw FatalError(fmt::format("Cannot save in {}: {}", home.string(), LastReason()));
    return folder;
  }

  Descriptor folder;
};

/// Nothing of this session could be kept where the game cannot write, so it does not start there. What can stop a
/// save later in play is told to the player then.
void RequireWritable(const Path& home) {
  for (const Path& folder : {home, home / "SAVED_DESIGNS", home / "XML"}) {
    std::error_code ignored;
    if (folder != home && !std::filesystem::exists(std::filesystem::symlink_status(folder, ignored))) continue;
    const std::string problem = Files::WhyNoFileCanBeWrittenIn(folder);
    if (!problem.empty()) throw FatalError(fmt::format("Cannot save in {}: {}", folder.string(), problem));
  }
}

void RunFixedSteps() {
  Physics::MoveBodies(Time::frame);
  Navigation::Update();
  const auto stepsBy = [](std::int64_t frame) { return frame * fixedStepsPerSecond / Time::framesPerSecond; };
  if (stepsBy(Time::FrameCount()) == stepsBy(Time::FrameCount() - 1)) return;
  Lifecycle::Run(Step::FixedStep);
  Physics::DeliverContacts();
}

void RunUpToDrawing() {
  Lifecycle::BeginFrame();
  Clock::Advance(frameLength);
  Host::Deliver();
  SceneLoader::Update();
  InputFeed::BeginFrame(UiEvents::PointerOverInterface);

  Lifecycle::RunStarts();
  RunFixedSteps();
  UiEvents::DeliverPresses();
  Lifecycle::Run(Step::Frame);
  UiEvents::DeliverReleases();
  Scheduler::ResumeDue();
  Lifecycle::Run(Step::Animate);
  Lifecycle::Run(Step::LateFrame);
  Lifecycle::DestroyDoomed();
  Canvas::LayOutAll();
}

void RunAfterDrawing() {
  Scheduler::ResumeAtEndOfFrame();
  Lifecycle::FreeDestroyed();
  Mixer::Tick();
  Settings::SaveIfAsked();
}

}  // namespace

struct Engine::State {
  explicit State(const EngineOptions& options)
      : lock(options.homeFolder), window(options.window), smallest(options.smallestWidth, options.smallestHeight) {}

  HomeLock lock;
  bool window;
  glm::ivec2 smallest;
  bool focused = true;
  bool quit = false;
  Timing timing;
};

Engine::Engine(const EngineOptions& options) : state(std::make_unique<State>(options)) {
  quitRequested = false;
  SaveState::Reset();
  Files::SetFolders(options.dataFolder, options.homeFolder);
  if (!std::filesystem::is_directory(Resources::Folder())) {
    throw FatalError(fmt::format("The game's data is not in {}.", options.dataFolder.string()));
  }
  Resize(options.width, options.height);
  if (options.window) Window::Open(options.title, Screen::Size(), state->smallest);

  RequireWritable(options.homeFolder);
  Files::ClearForAppending(options.homeFolder / "log.txt");
  Log::OpenFile(options.homeFolder / "log.txt");
  Settings::Load();
  Clock::Set(options.now);
  Random() = Dice(options.seed ? *options.seed : std::random_device()());
  Background::SetLockstep(!options.window);
  Mixer::Open(options.sound);
}

Engine::~Engine() {
  Quit();
  closeGuard = nullptr;
  SceneLoader::Reset();
  UiEvents::Reset();
  Lifecycle::Reset();
  Navigation::Reset();
  InputFeed::Reset();
  FrameRenderer::Reset();
  Host::Install(nullptr);
  Background::Drain();
  Resources::Reset();
  Mixer::Close();
  Log::CloseFile();
}

void Engine::Run() {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { RequestQuit(); });

  // Starting a frame late lets a loading scene set its load going before the first picture, which is slow to draw.
  auto due = RealClock::now() - frameLength;
  while (!quitRequested) {
    if (!state->window) {
      RunFrame();
      continue;
    }

    // Half a frame early is on time: a display that refreshes in step with the game then never skips or doubles one.
    std::this_thread::sleep_until(due - frameLength / 2);
    const Window::News news = Window::PumpEvents();
    if (news.focused) SetFocus(*news.focused);
    if (news.closed) RequestClose();

    due = std::max<decltype(due)>(due, RealClock::now() - frameLength * (maxFramesPerPicture - 1));
    const int frames = 1 + std::max(0, static_cast<int>((RealClock::now() - due) / frameLength));
    for (int frame = 1; frame <= frames && !quitRequested; ++frame) RunFrame(frame == frames && Window::Visible());
    due += frameLength * frames;
  }
  Quit();
}

void Engine::RunFrame(bool draw) {
  try {
    const auto start = RealClock::now();
    RunUpToDrawing();
    const auto drawingStart = RealClock::now();
    if (draw) FrameRenderer::ShowFrame();
    state->timing.drawMs = draw ? MillisecondsSince(drawingStart) : 0;
    RunAfterDrawing();
    state->timing.logicMs = MillisecondsSince(start) - state->timing.drawMs;
  } catch (const FatalError&) {
    state->quit = true;  // The quit steps would save a game that never wholly loaded.
    throw;
  }
}

void Engine::RunFor(float seconds) {
  for (int frame = RoundToInt(seconds * Time::framesPerSecond); frame > 0; --frame) RunFrame();
}

void Engine::SetFocus(bool focused) {
  if (std::exchange(state->focused, focused) == focused) return;
  Lifecycle::Broadcast([focused](Component& component) { component.OnFocus(focused); });
  if (focused) return;
  InputFeed::ReleaseAll();
  Settings::SaveNow();
}

void Engine::Resize(int width, int height) {
  Screen::Resize(std::max(width, state->smallest.x), std::max(height, state->smallest.y));
}

void Engine::Quit() {
  // After a fatal error the game may stand half loaded, and what it would save is not the player's game.
  if (std::exchange(state->quit, true)) return;
  Lifecycle::Broadcast([](Component& component) { component.OnQuit(); });
  Settings::SaveNow();
}

void Engine::RequestQuit() { quitRequested = true; }

void Engine::RequestClose() {
  if (!closeGuard || closeGuard()) RequestQuit();
}

void Engine::GuardClose(std::function<bool()> mayClose) { closeGuard = std::move(mayClose); }

bool Engine::QuitRequested() { return quitRequested; }
void Engine::CancelQuit() { quitRequested = false; }

Engine::Timing Engine::LastTiming() const { return state->timing; }

}  // namespace sorvane
