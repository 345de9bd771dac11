#pragma once

#include <string>
#include <vector>

#include "core/records/ClothesOrder.h"
#include "engine/scene/Node.h"
#include "engine/ui/Sprite.h"
#include "simulation/quests/Quest.h"

namespace sorvane {

class ParticleSystem;
class Text;

/// Keeps the active quests: draws them, counts the player's deeds against their tasks, pays their rewards, and takes
/// the player to where a task is done.
class QuestManager final : public Component {
 public:
  /// The quest panel's reward lines, each with a child "Text".
  Ref<Node> rewardCoins;
  Ref<Node> rewardGems;
  Ref<Node> rewardExp;
  Ref<ParticleSystem> coinsParticles;
  Ref<ParticleSystem> expParticles;
  Ref<ParticleSystem> gemsParticles;

  std::vector<SpritePtr> bossesLargeImages;
  std::vector<SpritePtr> bossesThumbsImages;

  /// The parts of the quest panel that the quest list fills.
  Ref<Node> refToSubQuest;
  Ref<Node> tip;
  Ref<Node> collectBtn;
  Ref<Node> rootOfQuestBtns;
  Ref<Node> skipCurrentQuest;
  Ref<Node> largeBossImage;

  std::vector<QuestPtr> listOfActiveQuests;
  int questCount = 0;  ///< Drawn in the whole game.
  /// Given to a `Buy` task since the last level-up.
  std::vector<std::string> usedCategories;
  /// What is being bought was reached through a task.
  bool settingElementFromQuest = false;

  void OnStart() override;

  void AddQuest(const QuestPtr& quest) { listOfActiveQuests.push_back(quest); }
  void AddQuest(const QuestPtr& quest, int index);
  void CreateQuest();
  void CreateQuest(int index);
  /// Tops the list up to the level's number of quests.
  void UpdateAfterLevelUp();

  void FinishSubQuest(int xmlId, const std::string& category, QuestType qType);
  void FinishBuySubQuest(const std::string& category, int idOfEl) { FinishSubQuest(idOfEl, category, QuestType::Buy); }
  void FinishOrderSubQuest(const std::string& category, int idOfEl);
  void FinishLearnSubQuest(const std::string& category, int idOfEl);
  void FinishTrySubQuest(const std::string& category, int idOfEl) { FinishSubQuest(idOfEl, category, QuestType::Try); }
  /// Counts one sold piece.
  void SellCloth(const ClothesOrderPtr& order, bool refreshScrolls);

  /// Whether a task about that item is still open.
  bool HasFinishSubQuest(const std::string& category, int idOfEl, QuestType type) const;
  bool HasFinishSubQuest(const std::string& category, int idOfEl) const;

  /// Marks the quests whose tasks are all done.
  void IsFinishedQuest();
  /// Pays the reward of a listed quest and replaces it.
  void FinishQuest(QuestPtr currentQuest);
  /// Replaces that very quest with a new one.
  void RemoveCurrentQuest(QuestPtr currentQuest);

  void SetReward(const QuestPtr& quest) const;

  void ClickedOnSubQuest(const QuestPtr& currentQuest, int idOfSubQuest);
  static void ClickedOnBuySubQuest(const SubQuest& task);
  static void ShowOrdersScroll(const SubQuest& task);
  static void ShowLearnScroll(const SubQuest& task);
  static void ClickedOnSellSubQuest(const SubQuest& task);
  static void ClickedOnTrySubQuest(const SubQuest& task) { ShowLearnScroll(task); }

 private:
  Routine CountDesignsFinishedWhileClosed();
  void CountPiece(SubQuest& task, bool refreshScrolls) const;

  /// False when the catalogue no longer has the task's clothes.
  static bool SelectStoreOf(const SubQuest& task);
  static void PlaceElementOf(const SubQuest& task);
  static void OfferMaterialOf(const SubQuest& task);
};

}  // namespace sorvane
