#pragma once

#include <string>
#include <string_view>

namespace sorvane {

class Driver;

/// Carries out one line of a script and answers what it prints. `restart` is not among these: it ends the driver.
std::string RunCommand(Driver& driver, std::string_view line);

}  // namespace sorvane
