#pragma once

#include "engine/animation/StateMachine.h"

namespace sorvane {

/// For a root whose child "Model" holds the skeleton. "People.h" lists their parameters, layers and events.
StateMachinePtr ShopperMachine();
StateMachinePtr DriverMachine();

/// For the skeleton's holder itself: a slow round of poses.
StateMachinePtr MannequinMachine();

}  // namespace sorvane
