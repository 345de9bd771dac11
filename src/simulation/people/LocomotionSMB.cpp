/*
 * Normalizes the two input axes as one direction and hands its parts to the animator, smoothed by
 * m_Damping.
 */
#include "simulation/people/LocomotionSMB.h"

#include "core/Input.h"
#include "engine/animation/Animator.h"

namespace sorvane {

void LocomotionSMB::operator()(Animator& animator) const {
  const Vec2 input = Normalized(Vec2{Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")});
  animator.SetFloat("Horizontal", input.x, m_Damping);
  animator.SetFloat("Vertical", input.y, m_Damping);
}

}  // namespace sorvane
