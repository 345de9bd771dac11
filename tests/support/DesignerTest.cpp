/*
 * Drives the designer scene by scripts of taps on named nodes, each followed by a wait so the
 * panels can move before the next step. The helpers rely on the state the previous one leaves: a
 * part has to be open before a card is picked or a stone is set. Results come back from the game's
 * static state, its pop-up and its design files.
 */
#include "support/DesignerTest.h"

#include "designer/interface/MenuMenager.h"
#include "drive/Targets.h"

namespace sorvane::Kestrova {

DesignerTest::DesignerTest() {
  options.scene = "designer";
  UseCopyOfData();
}

void DesignerTest::Open() {
  Start();
  Drive("until shown NewDesign 10\nwait 1.5");
}

void DesignerTest::BeginDesign() { Drive("tap NewDesign\nwait 1.5"); }

void DesignerTest::OpenPart(const std::string& key) { Drive("tap DressMap/Holder/" + key + "\nwait 2"); }

void DesignerTest::Pick(int card) { Drive(fmt::format("tap DressPart_{}\nwait 1.5", card)); }

void DesignerTest::PickPattern(int card) {
  Drive("tap AddAccessoriesEditMaterial/EditMaterial\nwait 1.5");
  // The tutorial does not come up each time, and a tap that finds nothing would end the test.
  if (Manager<MenuMenager>()->Shows("TutorialPattern")) Drive("tap Ok\nwait 1.5");
  Pick(card);
  Drive("tap BackBtn/Back\nwait 1.5");
}

AccessoryPtr DesignerTest::SetRhinestone(const Vec2& point) {
  Drive("tap AddAccessoriesEditMaterial/Rhinestones\nwait 1.5");
  Pick(0);
  driver->Press(point);
  Wait(1.5F);
  return GlobalVariables::currentAccessories;
}

void DesignerTest::ShowWholeFigure() {
  // An accessory still being edited has to be finished before zooming out.
  if (GlobalVariables::currentAccessories) Drive("tap FinishEditingAccessoriesBtn\nwait 1.5");
  Drive("tap ZoomOut\nwait 2");
}

void DesignerTest::Save(const std::string& store) {
  Drive("tap SaveDesignBtn\nwait 1");
  // Looks for an active tile first; with none, the save button alone has done the work.
  if (!Targets::Active("Content/" + store).empty() && Targets::Shown(Targets::Only("Content/" + store)))
    Drive("tap Content/" + store + "\nwait 1");
}

void DesignerTest::Load(int id) {
  Drive(fmt::format("tap LoadDesign\nwait 1.5\ntap Button_{}/Holder/Buttons/Load\nwait 1", id));
}

std::string DesignerTest::PopUp() {
  const Ref<Animator> popUp = Manager<MenuMenager>()->popupAnimator;
  return popUp->GetBool("IsOpen") ? Targets::TextOf(popUp->node).value_or("") : "";
}

std::vector<int> DesignerTest::ListedIds() {
  std::vector<int> ids;
  for (const SaveItem& item : GlobalVariables::listSaveItem) ids.push_back(item.indexName);
  return ids;
}

std::string DesignerTest::DesignAsText() {
  // Goes through the real save file; a missing file reads as an empty text.
  EXPECT_TRUE(Parser::SaveCurrentDesign(scratchId));
  return Files::Read(DesignFiles::Design(scratchId)).value_or("");
}

}  // namespace sorvane::Kestrova
