#pragma once

#include "content/widgets/Widgets.h"
#include "interface/lists/LazyLoader.h"
#include "interface/lists/ScrollManger.h"
#include "interface/menus/MenuManager.h"

/// The shop's panels. Each builder adds its nodes to the canvas and hands them to the managers that drive them.
namespace sorvane::Panels {

struct Stage {
  Ref<Node> canvas;
  Ref<Node> scripts;
  Ref<MenuManager> menus;
  Ref<ScrollManger> lists;

  Stage(Ref<Node> canvas, const Ref<Node>& scriptsHolder);

  template <class T>
  Ref<T> Manager() const {
    return scripts->GetOrAdd<T>();
  }

  /// Keeps a control out of sight until the tutorial is over, because it could strand the player.
  Widget AfterTutorial(const Widget& control) const;

  /// A panel of the screen's furniture, which is opened once and then stays.
  Widget Overlay(std::string name) const;

  /// A dialog that is a `Menu`, with a title and a cross that leaves it.
  Widgets::DialogParts MenuDialog(std::string name, const Vec2& size, std::string titleName, std::string title,
                                  Widgets::Tone tone, std::string cardName = "Card") const;
};

void BuildSideButtons(const Stage& stage);
void BuildCounters(const Stage& stage);
/// The element categories and the element list.
void BuildBuildingTrays(const Stage& stage);
/// The storage, the stores and their orders.
void BuildClothesTrays(const Stage& stage);
void BuildDressUpPanel(const Stage& stage);
void BuildQuestPanel(const Stage& stage);
void BuildSharePanels(const Stage& stage);
void BuildSettingsPanel(const Stage& stage);
void BuildPrivacyPanel(const Ref<Node>& settings, const Widget& openButton);
void BuildCoinShop(const Stage& stage);
void BuildGemPanel(const Stage& stage);
void BuildPopUps(const Stage& stage);
void BuildAlertStrip(const Stage& stage);
void BuildLevelUpPanel(const Stage& stage);
void BuildRewardParticles(const Stage& stage);

}  // namespace sorvane::Panels
