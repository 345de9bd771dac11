#pragma once

namespace sorvane {

class Driver;

/// That many random taps, holds, drags, gestures and keys, half of them aimed at live controls. The game is not let
/// quit meanwhile.
void RunMonkey(Driver& driver, int actions);

}  // namespace sorvane
