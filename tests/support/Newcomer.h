#pragma once

#include "drive/Driver.h"

/// A new player, who does only what the tutorial's panel asks for or its hand points at.
namespace sorvane::Newcomer {

/// One gesture, one tap, or a moment of waiting.
void Act(Driver& driver);

/// False when the condition has not come about after `seconds` of play.
bool PlayUntil(Driver& driver, const std::function<bool()>& condition, float seconds);

}  // namespace sorvane::Newcomer
