/*
 * Exercises the menus around the shop: what the back key closes and in which order, the tutorial's
 * limits, alerts, the level-up panel, quests, flying rewards and the snapshots of menu animations.
 * Taps go through the test driver, while some menus are opened by direct calls to reach states
 * that a tap would not. Whether something is open is mostly read from the "Open" flag of its
 * animator, and leaving the game is seen as a "startAction" call recorded by the host. Many checks
 * sit at a chosen moment of an animation, so the waits before them are part of what is tested.
 */
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiRect.h"
#include "interface/ParticlesManager.h"
#include "interface/camera/CameraManager.h"
#include "interface/lists/ScrollItem.h"
#include "interface/menus/AnimationsManager.h"
#include "simulation/economy/ExperienceManager.h"
#include "simulation/people/HumanManager.h"
#include "simulation/quests/QuestManager.h"
#include "support/ShopInterfaceTest.h"
#include "world/HouseManager.h"

namespace sorvane {
namespace {

using MenusTest = ShopInterfaceTest;

TEST_F(MenusTest, TheBackKeyClosesWhatIsOpenAndOnlyThenLeaves) {
  OpenAt(2);
  // Each button opens something else, and a single press of the back key has to bring the side
  // buttons back every time, with no state carried into the next round.
  for (const std::string button :
       {"InsertElementBtn", "StorageBtn", "TryClothesBtn", "QuestsBtn", "SettingsBtn", "ShareBtn"}) {
    Tap(button);
    PressBack();
    EXPECT_TRUE(Menus().sideBtnsAnimator->GetBool("Open")) << button;
  }
  EXPECT_FALSE(SC::cameraManager->lookFromTop || SC::humanManager->editHuman);

  // A list goes before the pop-up over it.
  Tap("StorageBtn");
  Tap("BuySlot");
  // Two presses are needed: the first closes the storage list and leaves the question open, the
  // second closes the question. Neither may reach the host as a wish to leave.
  PressBack();
  EXPECT_TRUE(PopUps().question.IsOpen());
  PressBack();
  EXPECT_THAT(host->CallsOf("startAction"), testing::IsEmpty());

  PressBack();
  EXPECT_THAT(host->CallsOf("startAction"), testing::ElementsAre(RecordingHost::Recorded{"startAction", {"Exit"}}));
}

TEST_F(MenusTest, APanelLeftOverTheEditorLeavesTheSideButtonsAway) {
  OpenAt(12);
  Tap("InsertElementBtn");
  Tap("Inside/Seating");
  Tap("Content/Pouf[1]");
  ASSERT_TRUE(SC::houseManager->editElement);
  // Both panels are put over a running edit. Closing one has to return to the editor, whose
  // controls take the place of the side buttons, and must not end the edit.
  for (const Ref<Menu>& menu : {Menus().questMenu, Menus().screenShotMenu}) {
    Menus().ShowMenuOnTop(menu);
    PressBack();
    EXPECT_FALSE(Menus().sideBtnsAnimator->GetBool("Open")) << menu->node->name;
    EXPECT_TRUE(SC::houseManager->editElement);
  }
  PressBack();
  EXPECT_FALSE(SC::houseManager->editElement);
}

TEST_F(MenusTest, WhateverWasTappedTheBackKeyLeadsHomeToTheSideButtons) {
  OpenAt(12);
  // Ten rounds in an ordinary run and 400 in a long one. Rounds follow on from each other in the
  // same shop, so a state that one leaves behind can trip a later one.
  for (int round = 0; round < (LongRun() ? 400 : 10); ++round) {
    Drive("monkey 25");
    Wait(1);
    // Forgets calls made while tapping at random, so that only the exit asked for by the back key
    // is counted.
    host->calls.clear();
    // Stops at the first exit. If eight presses are not enough, no call is recorded and the size
    // check below fails.
    for (int press = 0; press < 8 && host->CallsOf("startAction").empty(); ++press) PressBack();

    ASSERT_THAT(host->CallsOf("startAction"), testing::SizeIs(1)) << round;
    ASSERT_TRUE(Menus().sideBtnsAnimator->GetBool("Open")) << round;
    ASSERT_FALSE(SC::cameraManager->lookFromTop || SC::humanManager->editHuman || GlobalVariables::clickedOnGUI)
        << round;
  }
}

TEST_F(MenusTest, TheTutorialKeepsItsOneButtonAndRefusesTheRest) {
  // The setting has to be there before the shop opens, as the tutorial step is taken from it at
  // the start.
  options.settings = {"tutorial=SetRack"};
  OpenAt(1);
  Menus().ShowMenuOnTop(Menus().settingsMenu);
  EXPECT_FALSE(Menus().settingsMenu->Shown());

  Tap("InsertElementBtn");
  // The back key is ignored here, since closing the list would leave the tutorial step without its
  // next button.
  PressBack();
  EXPECT_TRUE(Menus().elementCategoryScroll->Get<Animator>()->GetBool("Open"));

  Menus().ShowAllButtonsInIngameMenu(false);
  // Hiding and showing the buttons must return to the tutorial's single one, kept by the
  // "Category" flag, and not to the whole row, which "Open" would bring.
  Menus().ShowAllButtonsInIngameMenu(true);
  EXPECT_TRUE(Menus().sideBtnsAnimator->GetBool("Category"));
  EXPECT_FALSE(Menus().sideBtnsAnimator->GetBool("Open"));
}

TEST_F(MenusTest, AlertsComeOneAtATimeNewestFirstWithoutRepeats) {
  OpenAt(2);
  // All four are given with no time in between, so the order in which they appear is decided by
  // the queue alone.
  Menus().ShowAlertWithMessage(Message::needMirrors);
  Menus().ShowAlertWithMessage(Message::needCashRegisters);
  Menus().ShowAlertWithMessageAndComment(Message::designFinished, "Daisy");
  Menus().ShowAlertWithMessageAndComment(Message::designFinished, "Rosie");

  Wait(1.9F);
  EXPECT_EQ(Menus().textOfAlert->text, "Your design is finished Daisy");
  Wait(1);
  // The message given first comes up after a later one, and two seconds on nothing is left to
  // show.
  EXPECT_EQ(Menus().textOfAlert->text, "You need more mirrors ");
  Wait(2);
  EXPECT_FALSE(Menus().alertAnim->GetBool("Open"));
}

TEST_F(MenusTest, ALevelUpShowsItsNumberAndThenWhatItUnlocks) {
  OpenAt(1);
  // One point more than the entry for level 1 asks for, so the level surely changes to 2.
  ExperienceManager::Instance()->AddExperience(GlobalVariables::LevelEntry(1).exp + 1, "", "");
  const Ref<Animator> list = SC::animationsManager->levelUpScrollAnimator;
  // Early enough that the number and its particles are up while the list of unlocked things is
  // still closed; the list follows within the next second.
  Wait(1.8F);
  Drive("expect text Level/Badge/level 2");
  EXPECT_TRUE(SC::particleManager->levelUpParticles->Playing());
  EXPECT_FALSE(list->GetBool("Open"));

  Wait(1);
  EXPECT_THAT(Names(Menus().levelUpScroll), testing::Contains("Carousel_2"));
  // What could be had at level 1 already is not listed as new.
  EXPECT_THAT(Names(Menus().levelUpScroll), testing::Not(testing::Contains("RailRack_1")));
  Tap("LevelUpScroll/OkBtn");
  EXPECT_FALSE(Menus().levelUpMenu->Shown() || list->GetBool("Open"));
}

TEST_F(MenusTest, TheLevelUpStripShowsThatItScrollsAndHowFar) {
  OpenAt(1);
  ExperienceManager::Instance()->AddExperience(GlobalVariables::LevelEntry(1).exp + 1, "", "");
  // Long enough for both stages, the number and then the list, to have come in.
  Wait(3);
  const Ref<Node> strip = Menus().levelUpScroll->Find("ScrollRect");
  const Ref<Node> track = strip->Find("ScrollBar");
  ASSERT_GT(Items(Menus().levelUpScroll).size(), 5U) << "more than the strip shows at once";
  ASSERT_TRUE(track->Active());
  // Measured anew at each call, because the bar moves with the strip.
  const auto bar = [&] { return track->Find("Bar")->Get<UiRect>()->ScreenArea(); };
  const Rect whole = track->Get<UiRect>()->ScreenArea();
  EXPECT_NEAR(bar().min.x, whole.min.x, 1);
  // The bar's share of the track stands for the visible share of the strip, so it must be clearly
  // shorter than the track.
  EXPECT_LT(bar().Width(), whole.Width() * 0.9F);

  const Rect view = strip->Get<UiRect>()->ScreenArea();
  // Starts 20 pixels inside the right edge and ends 400 past the left one, so the strip is pulled
  // by 380 pixels more than its own width. The wait lets it come to rest at its end.
  driver->Drag({view.max.x - 20, view.Center().y}, {view.min.x - 400, view.Center().y}, 0.3F);
  Wait(1.5F);
  EXPECT_NEAR(bar().max.x, whole.max.x, 1) << "at the end of the strip";
}

TEST_F(MenusTest, TheQuestPanelActsOnTheSelectedQuestThroughRebuilds) {
  OpenAt(4);
  // A copy, so the quests keep their places here after collecting changes the manager's own list.
  const std::vector<QuestPtr> quests = SC::questManager->listOfActiveQuests;
  ASSERT_EQ(quests.size(), 3);
  quests[1]->finished = true;
  Tap("QuestsBtn");
  EXPECT_FALSE(SC::questManager->collectBtn->Active());

  // Child 2 belongs to quests[1]: the buttons begin one place later than the list.
  driver->Press(SC::questManager->rootOfQuestBtns->Child(2));
  // The rebuild replaces what was pressed, so the selection has to be held as a quest and not as a
  // button.
  Lists().RefreshQuestScroll();
  EXPECT_EQ(Lists().currentSelectedQuest, quests[1]);
  EXPECT_TRUE(Menus().questFinishedAnim->GetBool("Start"));

  Tap("CollectBtn");
  EXPECT_EQ(Coins(), startCoins + quests[1]->money);
  // The collected quest is gone, and the selection falls back to the first one, whose reward is
  // not ready.
  EXPECT_EQ(Lists().currentSelectedQuest, quests[0]);
  EXPECT_FALSE(Menus().questFinishedAnim->GetBool("Start"));
}

TEST_F(MenusTest, APressOnTheInterfaceIsKeptFromTheShopUntilItEnds) {
  OpenAt(30);
  Tap("InsertElementBtn");
  Tap("Inside/Floors");
  Wait(2);
  const Vec3 view = SC::cameraManager->cameraHolder->Position();
  // The press begins on the list and ends over the shop. The camera must not follow it even there,
  // nor may the release pick a material, which would raise a question.
  driver->Drag({900, 100}, {200, 400}, 0.4F);
  Wait(0.2F);
  EXPECT_THAT(SC::cameraManager->cameraHolder->Position(), IsNear(view));
  EXPECT_FALSE(GlobalVariables::clickedOnGUI);
  EXPECT_EQ(PopUps().idOfQuestion, Question::none);
}

TEST_F(MenusTest, ARewardFliesAsAtMostThirtyPiecesAndCleansUp) {
  OpenAt(2);
  const Ref<Node> effects = Scene::Find("Particles");
  // The effects already under this node are counted first; flying ones are added behind them, so
  // their indexes start at this number.
  const int templates = effects->ChildCount();
  const Ref<Node> from = SC::cameraManager->cameraHolder;
  for (const auto& [name, count] : {std::pair{"Coins", 250}, {"Exp", 7}, {"Unknown", 1}}) {
    SC::particleManager->LerpParticle(from, SC::cameraManager->endHolderForCoins, name, count);
  }
  Wait(1.2F);
  // Three were asked for but two were made, as "Unknown" has no effect to fly.
  ASSERT_EQ(effects->ChildCount(), templates + 2);
  const std::vector<Particle>& coins = effects->Child(templates)->Get<ParticleSystem>()->particles;
  // 250 coins are cut to 30 pieces, while 7 points of experience stay 7. The first coin has
  // already shrunk to size 0 although its effect still exists.
  EXPECT_EQ(coins.size(), 30);
  EXPECT_EQ(coins.front().size, 0);
  EXPECT_EQ(effects->Child(templates + 1)->Get<ParticleSystem>()->particles.size(), 7);
  Wait(1);
  EXPECT_EQ(effects->ChildCount(), templates);
}

TEST_F(MenusTest, AMenuComesBackAsItsSnapshotLeftIt) {
  OpenAt(2);
  AnimationsManager& store = *SC::animationsManager;
  Animator& buttons = *Menus().sideBtnsAnimator;
  store.SetBackAnimatorParametersForMenu(Menus().inGameMenu);
  store.GetAllAnimators(Menus().inGameMenu);
  store.GetAnimatorsParametersForMenu(Menus().inGameMenu);
  // No time passes between the snapshot and this reading, so both hold the same moment of the
  // animation.
  const float time = buttons.NormalizedTime();

  Menus().ShowAllButtonsInIngameMenu(false);
  Wait(1);
  // The buttons have been hidden for a second by now. Restoring has to bring back the flag, the
  // state and the time within it; a restart of "Opening" would fail the last check.
  store.SetBackAnimatorParametersForMenu(Menus().inGameMenu);
  EXPECT_TRUE(buttons.GetBool("Open"));
  EXPECT_EQ(buttons.CurrentStateName(), "Opening");
  EXPECT_FLOAT_EQ(buttons.NormalizedTime(), time);
}

}  // namespace
}  // namespace sorvane
