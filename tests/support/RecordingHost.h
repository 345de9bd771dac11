/*
 * Stands in for the platform behind the game: it stores each call in order, for tests to compare,
 * and answers with a result the test can set.
 */
#pragma once

#include <algorithm>

#include "engine/platform/Host.h"

namespace sorvane {

/// A host that only remembers what it was asked.
class RecordingHost final : public Host {
 public:
  struct Recorded {
    std::string method;
    std::vector<HostArgument> arguments;

    // Lets a test compare whole calls, arguments included.
    bool operator==(const Recorded&) const = default;
  };

  bool Call(std::string_view method, const std::vector<HostArgument>& arguments) override {
    // Recorded whatever the answer, so refused calls are listed too.
    calls.push_back({std::string(method), arguments});
    return succeeds;
  }

  std::vector<Recorded> CallsOf(std::string_view method) const {
    std::vector<Recorded> matching;
    std::ranges::copy_if(calls, std::back_inserter(matching),
                         [&](const Recorded& call) { return call.method == method; });
    return matching;
  }

  std::vector<Recorded> calls;
  bool succeeds = true;
};

}  // namespace sorvane
