#pragma once

#include <string_view>
#include <vector>

#include "engine/platform/Host.h"

namespace sorvane::AndroidExtension {

/// Calls a method of the host. A call that fails is logged, answers false and is not tried again.
bool Call(std::string_view methodName, const std::vector<HostArgument>& arguments);

/// With texts and integers: `CallMethod("sendNotification", message, duration, id)`.
template <class... Arguments>
bool CallMethod(std::string_view methodName, const Arguments&... arguments) {
  return Call(methodName, {HostArgument(arguments)...});
}

}  // namespace sorvane::AndroidExtension
