#pragma once

#include "engine/scene/Component.h"

namespace sorvane {

/// Keeps the started routines and resumes them, in the order they were started.
class Scheduler {
 public:
  /// Whether it goes on while its owner's node is inactive.
  enum class Life { WhileActive, UntilDestroyed };

  static RoutineHandle Start(Component& owner, Routine routine, Life life);

  /// Stops the owner's routines of that kind.
  static void Stop(Component& owner, Life life);

  static void ResumeDue();
  static void ResumeAtEndOfFrame();
  static void Reset();
};

}  // namespace sorvane
