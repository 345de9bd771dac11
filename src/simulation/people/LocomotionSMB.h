#pragma once

namespace sorvane {

class Animator;

/// An animator state's `onUpdate` that feeds the input axes into the floats "Horizontal" and "Vertical".
struct LocomotionSMB {
  float m_Damping = 0.15F;

  void operator()(Animator& animator) const;
};

}  // namespace sorvane
