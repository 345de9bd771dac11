/*
 * Fills the quest panel: the active quests, the details of the selected one and its tasks.
 * RefreshQuestScroll builds an item per quest and then clicks one, and the click marks it, fills
 * the details and lists the tasks. The details exist only once, in `questManager`, so a quest that
 * takes them binds their buttons to itself. The selected quest is remembered in `scrollManger`,
 * because the items are destroyed at each rebuild.
 */
#include <fmt/format.h>

#include "core/GlobalVariables.h"
#include "core/LanguageManager.h"
#include "core/SC.h"
#include "core/catalogues/Paints.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "interface/ShopState.h"
#include "interface/lists/LazyLoader.h"
#include "interface/lists/ListNodes.h"
#include "interface/lists/ScrollItem.h"
#include "interface/lists/ScrollManger.h"
#include "interface/lists/Thumbnails.h"
#include "interface/menus/MenuManager.h"
#include "interface/popups/PopUpManager.h"
#include "services/SoundManager.h"
#include "simulation/quests/QuestManager.h"
#include "world/elements/ElementObject.h"

namespace sorvane {
namespace {

using ListNodes::SetSprite;
using ListNodes::Show;
using ListNodes::SpriteAt;
using ListNodes::Write;

/// What a task is about. Only things to buy have a price.
struct Goods {
  std::string picture;
  std::string price;
};

// A record that is not found gives an empty picture and price.
template <class Record>
Goods GoodsOf(const std::shared_ptr<Record>& record) {
  return record ? Goods{Thumbnails::Of(*record), std::to_string(record->price)} : Goods{};
}

Goods GoodsOf(const SubQuest& task) {
  const std::string& category = task.catToBuyOrderLearn;
  const int id = task.idToBuyOrderLearn;
  // The price stays empty here, which later hides the row's "Price".
  if (task.typeOfQuest != QuestType::Buy) return {Thumbnails::OfOrder(category, id)};
  Log::Info("sq.catToBuyOrderLearn " + category);
  // Paints have catalogues of their own; other categories are looked up among the house elements.
  if (Paints::IsCategory(category)) return GoodsOf(Paints::ById(category).Get(id));
  return GoodsOf(GlobalVariables::FindElement(category, id));
}

void FillTaskRow(const Ref<Node>& row, const SubQuest& task) {
  const std::string type(NameOf(task.typeOfQuest));
  const Goods goods = GoodsOf(task);
  row->name =
      fmt::format("{} from {} {} {}", type, task.catToBuyOrderLearn, task.countToBuyOrderLearn, task.nameOfItem);
  row->Get<Button>()->SetEnabled(!task.finished);
  row->Get<LazyLoader>()->SetPathAndLoad(goods.picture);

  // Named like this, the text follows a change of language.
  const Ref<Node> typeText = row->Find("TypeHolder")->Child(0);
  typeText->name = "_task" + type;
  Write(typeText, "", LanguageManager::Instance()->Translated(typeText->name, type));
  Write(row, "CountImg/Count", fmt::format("X{}", task.countToBuyOrderLearn));
  Write(row, "Price/Count", goods.price);

  Show(row, "Finished", task.finished);
  Show(row, "Go", !task.finished);
  Show(row, "TypeHolder", !task.finished);
  // Only a sale shows how many are asked for, as "X3" for three.
  Show(row, "CountImg", !task.finished && task.typeOfQuest == QuestType::Sell);
  Show(row, "Price", !task.finished && !goods.price.empty());
}

// The buttons are shared by all quests, so without Clear a click would also run the action of a
// quest shown earlier. Clear takes the click sound away as well, hence it is added again.
void Rebind(const Ref<Node>& button, const Ref<ScrollItem>& item, void (ScrollItem::*action)()) {
  Event<>& onClick = button->Get<Button>()->onClick;
  onClick.Clear();
  onClick.Add(item, action);
  onClick.Add(&SoundManager::Click);
}

}  // namespace

void ScrollManger::RefreshQuestScroll() {
  ListNodes::Clear(questBtn->Parent());

  Ref<ScrollItem> selected;
  for (const std::shared_ptr<Quest>& quest : SC::questManager->listOfActiveQuests) {
    const Ref<ScrollItem> item = ListNodes::Append(questBtn)->Get<ScrollItem>();
    item->SetCurrentQuest(quest);
    item->node->name = fmt::format("{}_{}", quest->name, quest->id);
    Show(item->node, "Bulb", quest->finished);
    // The first item stands in until the remembered quest turns up. With A, B and C in the list
    // and B remembered, the choice goes from A to B and stays there; if B is gone, it stays at A.
    if (!selected || quest == currentSelectedQuest) selected = item;
  }
  // Each SetCurrentQuest above took the shared details, so they now belong to the last quest. The
  // click gives them to the selected one.
  if (selected) selected->OnQuestClick();
}

void ScrollManger::RefreshSubQuestsPanel(const std::shared_ptr<Quest>& tmpQuest) {
  if (!tmpQuest) return;
  for (const Ref<ScrollItem>& item : questBtn->Parent()->GetAllInSubtree<ScrollItem>()) {
    // The active check passes over the template and items hidden by Clear.
    if (item->node->ActiveSelf() && item->currentQuest == tmpQuest) item->RefreshSubQuests();
  }
}

void ScrollItem::OnQuestClick() {
  for (const Ref<Node>& item : SC::questManager->rootOfQuestBtns->Children()) {
    Show(item, "Selected", item == node);
    Show(item, "Deselected", item != node);
  }
  SetCurrentQuest(currentQuest);
  SC::scrollManger->currentSelectedQuest = currentQuest;
  RefreshSubQuests();
}

void ScrollItem::SetCurrentQuest(std::shared_ptr<Quest> quest) {
  // `quest` is held by value, so it outlives this call even when the argument is the item's own
  // `currentQuest`, as in OnQuestClick.
  ClearScrollItem();
  currentQuest = std::move(quest);
  SetSprite(node, "BossType", SpriteAt(SC::questManager->bossesThumbsImages, currentQuest->bossType));
  // Is only switched on here, as other quests may be finished too; FinishQuest switches it off.
  if (currentQuest->finished) SC::menuManager->questFinishedAnim->SetBool("Start", true);
  TakeQuestPanel();
}

void ScrollItem::TakeQuestPanel() {
  QuestManager& panel = *SC::questManager;
  Rebind(panel.collectBtn, this, &ScrollItem::FinishQuest);
  Rebind(panel.skipCurrentQuest, this, &ScrollItem::RemoveCurrentQuest);
  // Collecting and skipping exclude each other: a finished quest can be collected, an unfinished
  // one skipped.
  panel.collectBtn->SetActive(currentQuest->finished);
  panel.skipCurrentQuest->SetActive(!currentQuest->finished);
  Write(panel.tip, "", LanguageManager::Instance()->QuestTipText(currentQuest->questTip));
  SetSprite(panel.largeBossImage, "", SpriteAt(panel.bossesLargeImages, currentQuest->bossType));
  panel.SetReward(currentQuest);
}

void ScrollItem::RefreshSubQuests() {
  const Ref<Node> original = SC::questManager->refToSubQuest;
  ListNodes::Clear(original->Parent());
  for (const auto& task : currentQuest->listOfSubQuests) {
    const Ref<Node> row = ListNodes::Append(original);
    // Binds the task's id and not its place in the list, as ClickedOnSubQuest passes an id on.
    row->Get<Button>()->onClick.Add(this, &ScrollItem::ClickedOnSubQuest, task.id);
    FillTaskRow(row, task);
  }
}

void ScrollItem::FinishQuest() {
  if (ShopState::TutorialAt(TutorialState::FinishQuest)) {
    SC::tutorialManager->HideHand();
    SC::tutorialManager->FinishQuest();
  }
  SC::questManager->FinishQuest(currentQuest);
  Log::Info("FinishQuest");

  // Another finished quest among the active ones keeps the animation going.
  if (std::ranges::none_of(SC::questManager->listOfActiveQuests, &Quest::finished)) {
    SC::menuManager->questFinishedAnim->SetBool("Start", false);
  }
  // With the choice forgotten, the rebuilt list opens on its first quest. The rebuild also
  // destroys this item, so nothing may follow it.
  SC::scrollManger->currentSelectedQuest = nullptr;
  SC::scrollManger->RefreshQuestScroll();
}

// Only asks; the quest is not removed here.
void ScrollItem::RemoveCurrentQuest() { SC::popUpManager->ShowPopWithQuestion(Question::skipQuest, "", true, true); }

void ScrollItem::ClickedOnSubQuest(int id) {
  SC::questManager->ClickedOnSubQuest(currentQuest, id);
  SoundManager::Click();
}

}  // namespace sorvane
