/*
 * Composes the loading picture on an overlay canvas: sky, drifting clouds and street at the back,
 * the pulsing logo and the progress bar over them. `BuildLoadingScreen` answers the canvas and the
 * image that fills the bar, and `BuildLoadingScene` hands that image to the component that it adds
 * to the canvas.
 */
#include "content/scenes/LoadingScene.h"

#include "content/widgets/Motions.h"
#include "content/widgets/Widgets.h"
#include "interface/LoadLevelMenager.h"

namespace sorvane {
namespace {

using namespace Widgets;

constexpr Vec2 streetSize{2560, 320};
// Shared by the rays and the logo, so that the light stays centred on the logo.
constexpr Vec2 logoPlace{0.5F, 0.7F};

void AddCloud(const Ref<Node>& sky, const Vec2& anchor, float width, float drift) {
  const Widget cloud = Picture(sky, "Cloud", SpriteNamed("Loading/Cloud")).Around(anchor, {}, {width, width / 2});
  // The loop ends where it began, so it repeats without a jump: out by `drift` after 6 seconds,
  // back after 12.
  const ClipPtr drifting = AnimationClip::Make("Drift", 12, true);
  drifting->AnchoredPosition("", {{0, {}}, {6, {drift, 0}, Ease::InOut}, {12, {}, Ease::InOut}});
  cloud->Add<Animator>(StateMachine::Playing(drifting));
}

}  // namespace

LoadingScreen BuildLoadingScreen(const Vec2& referenceSize) {
  const Ref<Canvas> canvas = Canvas::Create("Canvas", Canvas::Mode::Overlay);
  canvas->referenceSize = referenceSize;

  const Widget sky = Group(canvas->node, "Sky");
  sky->Add<Image>(SpriteNamed("Loading/Sky"));
  Rays(sky, Colors::white).Around(logoPlace, {}, Vec2{760});
  AddCloud(sky, {0.12F, 0.8F}, 300, 60);
  AddCloud(sky, {0.88F, 0.68F}, 240, -50);
  AddCloud(sky, {0.74F, 0.93F}, 170, 40);
  Picture(sky, "Street", SpriteNamed("Loading/Street")).At(Anchor::bottom, {}, streetSize);

  const Widget logo = Picture(canvas->node, "Logo", SpriteNamed("Logo")).Around(logoPlace, {}, {600, 300});
  logo->Add<Animator>(Motions::Pulse(1.03F, 2));
  const Widget bar = ProgressBar(canvas->node, "ProgressBar", Tone::Rose, 32).At(Anchor::bottom, {0, 20}, {520, 32});
  // The fill is found by its path, so this relies on the names that `ProgressBar` gives its
  // children.
  return {canvas->node, bar["Fill Area/Fill"].Get<Image>()};
}

void BuildLoadingScene(SceneBuilder& /*builder*/) {
  const LoadingScreen screen = BuildLoadingScreen(Vec2{720});
  screen.canvas->Add<LoadLevelMenager>()->progressBar = screen.bar;
}

}  // namespace sorvane
