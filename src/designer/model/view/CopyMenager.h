#pragma once

#include <vector>

#include "designer/model/geometry/SplineWalker.h"

namespace sorvane::Kestrova {

/// The buttons around the figure that give one part the material of another: the first tap picks the source, and each
/// further one a target. It also matches one sleeve to the other.
class CopyMenager final : public Component {
 public:
  void ShowMenuForCopy(bool show);
  void HideMenuForCopy() { ShowMenuForCopy(false); }

  /// Takes the arrows and buttons away, and then hides the menu.
  void CloseCopyMenu();

  /// Gives the other side the current sleeve with its material and its accessories.
  void MatchOtherSleeve() const;

  /// A button's arrows to the parts that are worn.
  static std::vector<Ref<SplineWalker>> GetSplineWalkers(const Ref<Node>& button);

  void OnStart() override;
  void OnFrame() override;

 private:
  void ToggleSource(const Ref<Node>& button);
  void ShowImages(bool open) const;
  static void ShowHideButtonsForSleeves();

  Ref<Node> currentButton;
  RoutineHandle closing;
};

}  // namespace sorvane::Kestrova
