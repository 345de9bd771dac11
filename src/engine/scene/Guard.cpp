/*
 * Turns an exception from game code into a log line naming the component's class and its node's
 * path.
 */
#include "engine/scene/Guard.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace sorvane {

void ReportFailure(const Component& component, const std::exception& failure) {
  if (dynamic_cast<const FatalError*>(&failure)) throw;

  const char* mangled = component.Type().id.name();
  // The demangled name is allocated with malloc, hence `std::free`; it is null on failure, and the
  // mangled name is logged instead.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), std::free);
  Log::Error(fmt::format("{} on {}: {}", name ? name.get() : mangled,
                         component.node ? component.node->Path() : "a destroyed node", failure.what()));
}

}  // namespace sorvane
