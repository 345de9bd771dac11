/*
 * Puts the whole shop interface together: services first, then the canvas and the `Stage`, then
 * each panel. On the canvas the order of the calls is the drawing order, so moving a call changes
 * what covers what.
 */
#include "content/panels/ShopInterface.h"

#include "content/Services.h"
#include "content/panels/Panels.h"
#include "interface/ClickedOnGuiElement.h"
#include "services/HUDFPS.h"

namespace sorvane {
namespace {

void BuildFrameCounter(const Panels::Stage& stage) {
  const Widget readout = Widgets::Label(stage.canvas, "FPS", "", 20).At(Anchor::top, {0, -4}, {120, 28});
  readout->Add<HUDFPS>();
  // Listed among the menus' test buttons, so it is handled together with them.
  stage.menus->testBtns.push_back(readout);
}

}  // namespace

void BuildShopInterface(const Ref<Node>& scriptsHolder) {
  using namespace Panels;
  BuildServices();

  const Ref<Node> canvas = Canvas::Create("Canvas", Canvas::Mode::Overlay)->node;
  canvas->Add<ClickedOnGuiElement>();
  const Stage stage(canvas, scriptsHolder);

  // From the back to the front.
  BuildSideButtons(stage);
  BuildBuildingTrays(stage);
  BuildClothesTrays(stage);
  BuildDressUpPanel(stage);
  BuildCounters(stage);
  BuildQuestPanel(stage);
  BuildSharePanels(stage);
  BuildSettingsPanel(stage);
  // An empty group that holds a place in the drawing order, as "Tutorial" and "Pointer" do further
  // down.
  Widgets::Group(canvas, "Rewards");
  BuildGemPanel(stage);
  BuildCoinShop(stage);
  BuildPopUps(stage);
  Widgets::Group(canvas, "Tutorial");
  Widgets::Group(canvas, "Pointer");
  BuildLevelUpPanel(stage);
  BuildAlertStrip(stage);
  BuildFrameCounter(stage);
  BuildRewardParticles(stage);
}

// Builds only the element trays, on a canvas that the caller supplies, through a temporary
// `Stage`.
void BuildBuildingLists(const Ref<Node>& canvas, const Ref<Node>& scriptsHolder) {
  Panels::BuildBuildingTrays({canvas, scriptsHolder});
}

}  // namespace sorvane
