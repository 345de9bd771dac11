#pragma once

#include "engine/scene/Scene.h"
#include "simulation/economy/Balance.h"

namespace sorvane {

/// The player's level, and the experience gathered within it.
class ExperienceManager final : public Component {
 public:
  /// Tells the new experience, negated when the change raised the level.
  ValueChanged experienceValueChanged;

  static Ref<ExperienceManager> Instance() { return Scene::Single<ExperienceManager>(); }

  int Experience() const { return experience; }
  int Level() const { return level; }

  /// Raises the level at most once; what is left over counts at the next call.
  void AddExperience(int amount, std::string_view itemType, std::string_view itemId);
  void IncreseLevel();

  void OnCreate() override;

 private:
  static Routine WaitToShowLevelUp();

  int experience = 0;
  int level = 1;
};

}  // namespace sorvane
