#pragma once

#include <exception>

#include "engine/scene/Component.h"

namespace sorvane {

/// Inside a catch block: logs the exception as an error of that component, or passes a `FatalError` on.
void ReportFailure(const Component& component, const std::exception& failure);

/// Runs game code on a component's behalf, so that a fault in it ends only this call.
template <class Call>
void Guarded(const Component& component, const Call& call) {
  try {
    call();
  } catch (const std::exception& failure) {
    ReportFailure(component, failure);
  }
}

}  // namespace sorvane
