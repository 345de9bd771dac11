// Reads and writes the active quests.

#include <fmt/format.h>

#include <algorithm>

#include "core/GlobalVariables.h"
#include "core/Parser.h"
#include "core/SC.h"
#include "core/SaveManager.h"
#include "core/XmlFields.h"
#include "core/catalogues/Paints.h"
#include "core/saves/PlayerFile.h"
#include "engine/base/Log.h"
#include "interface/lists/ScrollManger.h"
#include "simulation/quests/QuestManager.h"

namespace sorvane {
namespace {

using XmlFields::Amount;

// Holds the parsed quests until the whole document has been read, so that a refused save leaves
// the quest manager as it was.
struct SavedQuests {
  int count = 0;
  std::vector<std::string> usedCategories;
  std::vector<QuestPtr> quests;
};

SubQuest ReadTask(const XmlElement& xml) {
  const std::optional<QuestType> type = ParseQuestType(xml.String("typeOfQuest"));
  // An unknown kind refuses the whole save. A known kind whose item is gone is a milder case: it
  // passes here, and `ParseActiveQuests` later drops just that quest.
  if (!type) xml.Fail("\"typeOfQuest\" is no kind of task");
  SubQuest task;
  task.id = Amount(xml, "id");
  task.finished = xml.Bool("finished");
  task.typeOfQuest = *type;
  // Taken without a range, since `InCatalogue` decides later whether the id still names something.
  task.idToBuyOrderLearn = xml.Int("itemId");
  task.catToBuyOrderLearn = xml.String("itemCat");
  // Sales go on counting a finished task down, as far as an int goes.
  task.countToBuyOrderLearn = xml.Int("count");
  xml.Has("nameOfItem");  // Only for the reader's eyes: the game names the item anew.
  return task;
}

QuestPtr ReadQuest(const XmlElement& xml) {
  auto quest = std::make_shared<Quest>();
  quest->id = Amount(xml, "id");
  quest->name = xml.String("name");
  quest->bossType = Amount(xml, "bossType");
  quest->exp = Amount(xml, "exp");
  quest->money = Amount(xml, "money");
  quest->gems = Amount(xml, "gems");
  quest->finished = xml.Bool("finished");
  quest->questTip = Amount(xml, "tip");
  for (const XmlElement* task : xml.Children("SubQuest")) quest->listOfSubQuests.push_back(ReadTask(*task));
  return quest;
}

SavedQuests ReadQuests(const XmlElement& root) {
  SavedQuests saved{.count = XmlFields::IntIn(root, "count", 0, std::numeric_limits<int>::max())};
  // The list of categories may be missing; the used categories then stay empty.
  if (const XmlElement* categories = root.Find("Categories")) {
    for (const XmlElement* category : categories->Children("Cat")) saved.usedCategories.push_back(category->text);
  }
  for (const XmlElement* quest : root.Children("Quest")) saved.quests.push_back(ReadQuest(*quest));
  return saved;
}

// Tells whether the task's target still exists. Tasks other than `Buy` are about clothes and are
// looked up among the orders. A `Buy` task may be about a paint or an element, so its category is
// tested against the paints before the elements are searched.
bool InCatalogue(const SubQuest& task) {
  const std::string& category = task.catToBuyOrderLearn;
  const int id = task.idToBuyOrderLearn;
  if (task.typeOfQuest != QuestType::Buy) return GlobalVariables::FindOrder(category, id) != nullptr;
  if (Paints::IsCategory(category)) return Paints::ById(category).Contains(id);
  return GlobalVariables::FindElement(category, id) != nullptr;
}

// The counterpart of `ReadTask`: both must use the same attribute names. `nameOfItem` is written
// for people and is not taken back into the task.
XmlElement TaskXml(const SubQuest& task) {
  XmlElement xml("SubQuest");
  xml.Set("id", task.id).Set("finished", task.finished).Set("typeOfQuest", NameOf(task.typeOfQuest));
  XmlFields::SetIfAny(xml, "nameOfItem", task.nameOfItem);
  xml.Set("itemId", task.idToBuyOrderLearn).Set("itemCat", task.catToBuyOrderLearn);
  xml.Set("count", task.countToBuyOrderLearn);
  return xml;
}

}  // namespace

void Parser::ParseActiveQuests() {
  PlayerFile file = PlayerFile::Quests();
  SavedQuests saved;
  // Assigns the result as a whole instead of appending to it, because the reader may run again on
  // an older save after a newer one was refused.
  file.Read([&](const XmlElement& root) { saved = ReadQuests(root); });

  QuestManager& manager = *SC::questManager;
  // The count comes from the save, not from the number of quests loaded below, so a quest that is
  // left out does not lower it.
  manager.questCount = saved.count;
  for (const std::string& category : saved.usedCategories) {
    Log::Info("cat.Value" + category);
    manager.usedCategories.push_back(category);
  }
  for (const QuestPtr& quest : saved.quests) {
    // One lost task drops the whole quest. With three tasks of which the second and third are
    // gone, nothing of the quest is added and the warning names the second.
    const auto lost = std::ranges::find_if_not(quest->listOfSubQuests, InCatalogue);
    if (lost == quest->listOfSubQuests.end()) {
      manager.AddQuest(quest);
    } else {
      file.ReportSkipped(fmt::format("a quest for {} of {}", lost->idToBuyOrderLearn, lost->catToBuyOrderLearn));
    }
  }
  // Runs after the loop, when the quests that could be kept have been added.
  SC::scrollManger->RefreshQuestScroll();
  manager.UpdateAfterLevelUp();
}

// Writes what `ReadQuests` reads back. A quest dropped while loading never reached the manager, so
// it is absent from the next save too; the copy made by `ReportSkipped` is what still has it.
XmlElement SaveManager::QuestsDocument() {
  const QuestManager& manager = *SC::questManager;
  XmlElement root("Quests");
  root.Set("count", manager.questCount);
  XmlElement& categories = root.Add("Categories");
  for (const std::string& category : manager.usedCategories) categories.Add("Cat").text = category;

  for (const QuestPtr& quest : manager.listOfActiveQuests) {
    XmlElement& xml = root.Add("Quest");
    xml.Set("id", quest->id).Set("name", quest->name).Set("bossType", quest->bossType);
    xml.Set("exp", quest->exp).Set("money", quest->money).Set("gems", quest->gems);
    xml.Set("finished", quest->finished).Set("tip", quest->questTip);
    for (const SubQuest& task : quest->listOfSubQuests) xml.Add(TaskXml(task));
  }
  return root;
}

}  // namespace sorvane
