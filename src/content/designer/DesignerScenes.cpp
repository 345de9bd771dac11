/*
 * Composes the loading scene and the main scene from parts built elsewhere and wires their
 * components together. In the main scene the managers come before the stage, because the stage
 * fills in fields of the ModelMenager among them. The ring of cards follows, and the panels come
 * last, since they take both the managers' node and the carousel.
 */
#include "content/designer/DesignerScenes.h"

#include "content/designer/CardRing.h"
#include "content/designer/Stage.h"
#include "content/designer/figure/Figure.h"
#include "content/designer/panels/Panels.h"
#include "content/scenes/LoadingScene.h"
#include "core/Input.h"
#include "designer/interface/AudioMenager.h"
#include "designer/interface/LoadLevelMenager.h"
#include "designer/interface/carousel/FacebookNativeManager.h"
#include "designer/interface/language/LanguageManagerLoad.h"
#include "designer/model/geometry/SkinnedCollisionHelper.h"
#include "designer/model/materials/MaterialMenager.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Resources.h"
#include "engine/render/Renderer.h"
#include "services/HUDFPS.h"
#include "services/TarveskCMS.h"

namespace sorvane::Kestrova {
namespace {

// Both scenes take their fonts from here, so their lists cannot drift apart. The order follows the
// fields of LanguageFonts.
LanguageFonts Fonts() {
  return {Font::Default(), Resources::LoadFont("Fonts/ArialPitanja"), Resources::LoadFont("Fonts/hline")};
}

Ref<Node> AddManagers() {
  Ref<Node> scripts = Node::Create("ScriptsHolder");
  scripts->Add<Input>();
  // Steep at first: at 0.16 on the curve, 0.68 of the rise is done.
  scripts->Add<MaterialMenager>()->animCurve = {{0, 0}, {0.16F, 0.68F}, {1, 1}};
  scripts->Add<ModelMenager>();
  scripts->Add<AccessoriesMenager>();
  scripts->Add<CameraMenager>()->animCurve = {{0, 0}, {0.36F, 1}};
  scripts->Add<RotationOfModel>();
  scripts->Add<CopyMenager>();
  scripts->Add<MenuMenager>();
  scripts->Add<LanguageManager>()->fonts = Fonts();
  scripts->Add<FacebookManager>();
  scripts->Add<AudioSource>()->clip = Resources::LoadSound("Sounds/Click");
  scripts->Add<AudioMenager>();
  scripts->Add<HUDFPS>();
  return scripts;
}

}  // namespace

void BuildDesignerLoadingScene(SceneBuilder& /*builder*/) {
  const LoadingScreen screen = BuildLoadingScreen(portraitCanvas);
  screen.canvas->Add<LoadLevelMenager>()->progressBar = screen.bar;

  const Ref<LanguageManagerLoad> language = screen.canvas->Add<LanguageManagerLoad>();
  language->fonts = Fonts();
  language->loadingObj =
      Widgets::Label(screen.canvas, "Loading", "Loading", 40).Around({0.5F, 0.48F}, {}, {500, 70}).Get<Text>();
}

void BuildDesignerScene(SceneBuilder& builder) {
  // A press on a card must be known before the figure and her accessories look at it.
  builder.SetStepOrder<Input, MaterialMenager, ModelMenager, SkinnedCollisionHelper, ScrollMenager, CameraMenager,
                       AccessoriesMenager, RotationOfModel, CopyMenager, MenuMenager>();
  Node::Create(std::string(TarveskCMS::nodeName))->Add<TarveskCMS>();
  Node::Create("NativeAds")->Add<FacebookNativeManager>();
  const Ref<Node> scripts = AddManagers();

  std::vector<MaterialPtr> materials = FigureMaterials();
  std::ranges::copy(CardMaterials(), std::back_inserter(materials));
  // With no mesh this renderer draws nothing; it holds the material table, the figure's seven
  // entries followed by the ring's three. Appending the ring's leaves the figure's indices as they
  // are.
  Node::Create("MaterialsHolder")->Add<MeshRenderer>(nullptr, materials);
  builder.ReportProgress(0.1F);

  BuildStage(*scripts->Get<ModelMenager>());
  // The stage accounts for the stretch from 0.1 to 0.7, the largest step reported here.
  builder.ReportProgress(0.7F);

  const Ref<ScrollMenager> carousel = BuildCardRing();
  BuildPanels(scripts, carousel);
}

}  // namespace sorvane::Kestrova
