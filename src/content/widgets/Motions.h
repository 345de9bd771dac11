#pragma once

#include <string>

#include "engine/animation/Animator.h"

/// The state machines that move the interface. Those that fade need a `CanvasGroup` on the node they fade.
namespace sorvane::Motions {

inline constexpr float openSeconds = 0.25F;
inline constexpr float closeSeconds = 0.15F;

/// "Closed", "Opening" and "Closing", led by one bool. While closed it holds the last pose of `closing`, and fires
/// `closedEvent`, if there is one, whenever it comes to rest there.
std::shared_ptr<StateMachine> OpenClose(const std::string& parameter, const ClipPtr& opening, const ClipPtr& closing,
                                        const std::string& closedEvent = {});

/// The node at `path` springs up from nothing, and shrinks away.
std::shared_ptr<StateMachine> Pop(const std::string& parameter, const std::string& path = {},
                                  const std::string& closedEvent = {});

/// The node at `path` fades in and glides from one anchored position to another, and back.
std::shared_ptr<StateMachine> Slide(const std::string& parameter, const std::string& path, const Vec2& away,
                                    const Vec2& home, const std::string& closedEvent = {});

/// Hidden until the bool is set; then the node at `path` pops up and keeps beating.
std::shared_ptr<StateMachine> Beacon(const std::string& parameter, const std::string& path = {});

/// Endless motions of the animator's own node.
StateMachinePtr Pulse(float swell = 1.08F, float seconds = 1.2F);
StateMachinePtr Spin(float secondsPerTurn);

}  // namespace sorvane::Motions
