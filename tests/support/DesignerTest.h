#pragma once

#include "designer/DesignerScene.h"
#include "designer/model/DesignerGlobals.h"
#include "designer/model/DesignerParser.h"
#include "designer/model/Keys.h"
#include "designer/model/files/DesignFiles.h"
#include "engine/render/Renderer.h"
#include "support/GameTest.h"

namespace sorvane::Kestrova {

/// The designer on a copy of the data, with short cuts through its panels.
class DesignerTest : public GameTest {
 protected:
  DesignerTest();

  /// Starts, or starts again, and stops at the main menu.
  void Open();
  void BeginDesign();

  /// Zooms in on a part and shows its cards.
  void OpenPart(const std::string& key);
  /// Taps the card at that place of the ring.
  void Pick(int card);
  /// With a part open: gives it the pattern of that card.
  void PickPattern(int card);
  /// With a part open: sets the first rhinestone at that point of the screen. Its editor stays open.
  AccessoryPtr SetRhinestone(const Vec2& point);
  void ShowWholeFigure();

  /// From the whole figure; `store` names a tile of the chooser.
  void Save(const std::string& store = "PetalAndPin");
  /// From the main menu.
  void Load(int id);

  /// The text of the pop-up, or nothing while it is closed.
  static std::string PopUp();
  static std::vector<int> ListedIds();
  /// The design being edited as a file would hold it. It is entered in the list under `scratchId`.
  static std::string DesignAsText();
  static constexpr int scratchId = 900;
};

}  // namespace sorvane::Kestrova
