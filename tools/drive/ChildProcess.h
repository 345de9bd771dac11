#pragma once

#include <functional>

namespace sorvane {

/// Runs `work` in a copy of this process, so that it starts with none of the game's static state, and answers its exit
/// status (1 for an exception or a signal, which are reported). Call it before any engine has run here.
int RunInChildProcess(const std::function<int()>& work);

}  // namespace sorvane
