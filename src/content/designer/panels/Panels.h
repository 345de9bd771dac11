#pragma once

#include "content/widgets/Motions.h"
#include "content/widgets/Widgets.h"
#include "designer/interface/MenuMenager.h"
#include "designer/interface/Sharing.h"
#include "designer/interface/carousel/ScrollMenager.h"
#include "designer/interface/language/LanguageManager.h"
#include "designer/model/accessories/AccessoriesMenager.h"
#include "designer/model/export/ModelMenager.h"
#include "designer/model/view/CameraMenager.h"
#include "designer/model/view/CopyMenager.h"
#include "designer/model/view/RotationOfModel.h"

namespace sorvane::Kestrova {

inline constexpr Vec2 portraitCanvas{720, 1280};

/// "Canvas" with every panel, bound to the managers on `scripts`.
void BuildPanels(const Ref<Node>& scripts, const Ref<ScrollMenager>& carousel);

/// What the panels are built on and bound to, and the pieces they share.
struct Workbench {
  Ref<Node> canvas;
  Ref<MenuMenager> menus;
  Ref<ModelMenager> models;
  Ref<AccessoriesMenager> accessories;
  Ref<CameraMenager> camera;
  Ref<RotationOfModel> turner;
  Ref<CopyMenager> copier;
  Ref<LanguageManager> language;
  Ref<FacebookManager> sharing;
  Ref<ScrollMenager> carousel;

  /// A panel that fades in over the stage, as wide as a portrait screen at most.
  Widget Panel(const std::string& name) const;

  /// A panel that is a card over a dimmed screen; its cross, "Back", goes back.
  Widgets::DialogParts DialogPanel(const std::string& name, const Vec2& size, const std::string& cardName) const;

  /// Has the first text at or below the widget translated.
  Widget Says(const Widget& widget, Phrase phrase) const;

  Widget PhraseButton(const Ref<Node>& parent, const std::string& name, Phrase phrase, Widgets::Tone tone,
                      const Vec2& size, std::string_view icon = {}) const;

  /// A line of advice on a plum pill.
  Widget Hint(const Ref<Node>& parent, Phrase phrase) const;

  /// The buttons "Rhinestones" and "Ribbons", downward from the top right of `parent`, beginning at that row.
  void AddKindButtons(const Widget& parent, int firstRow) const;
};

/// The size of a round tool button, and where the rows of them stand at the top right.
inline constexpr float toolSize = 100;
constexpr Vec2 ToolPlace(int row) { return {-20, -24 - static_cast<float>(row) * (toolSize + 14)}; }

void AddPartPanels(const Workbench& bench);
void AddMaterialEditors(const Workbench& bench);
void AddAccessoryPanels(const Workbench& bench);
void AddBottomMenu(const Workbench& bench);
void AddSavePanels(const Workbench& bench);
void AddSharePanels(const Workbench& bench);
void AddSettings(const Workbench& bench);
void AddNotices(const Workbench& bench);

}  // namespace sorvane::Kestrova
