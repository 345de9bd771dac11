/*
 * Forwards calls to the current host, treating an absent host and a call that answers false as the
 * same failure.
 */
#include "services/AndroidExtension.h"

#include "engine/base/Log.h"

namespace sorvane::AndroidExtension {

bool Call(std::string_view methodName, const std::vector<HostArgument>& arguments) {
  Host* host = Host::Current();
  if (host && host->Call(methodName, arguments)) return true;
  Log::Warning("Error Contacting Android!");
  return false;
}

}  // namespace sorvane::AndroidExtension
