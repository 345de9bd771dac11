#pragma once

#include <deque>

#include "engine/scene/Node.h"

namespace sorvane {

class Image;
class Text;
class MyEventArgs;

/// The experience bar. It shows the changes one after another; at a level-up it fills, empties and shows the new level.
/// It starts after the level table is loaded.
class ExperienceUISetter final : public Component {
 public:
  Ref<Image> fillImage;
  Ref<Text> expText;
  Ref<Text> level;
  Ref<Text> level1;    ///< A second place that shows the level.
  float duration = 1;  ///< Seconds that the text's count takes.

  /// A negative value is the experience left after a level-up.
  void AddExpToList(int exp) { listOfExpToAdd.push_back(exp); }

  void OnStart() override;
  void OnFrame() override;
  void OnEnable() override;
  void Test();

 private:
  void ExperienceChanged(int exp, const MyEventArgs& change);
  void ShowLevel();
  Routine ShowOnBar(int exp);
  Routine FillTo(float share);

  std::deque<int> listOfExpToAdd;
  bool addingExp = false;
  bool started = false;
};

}  // namespace sorvane
