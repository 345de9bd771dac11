/*
 * Formats each event as a line of text and relays it to the host, without telling the caller
 * whether that succeeded.
 */
#include "services/AnalyticsManager.h"

#include <fmt/format.h>

#include <limits>

#include "services/AndroidExtension.h"

namespace sorvane {
namespace {

void Relay(const std::string& line) { AndroidExtension::CallMethod("flurryAnalytics", line); }

}  // namespace

void AnalyticsManager::ResourceEvent(int amount, std::string_view currency, std::string_view itemType,
                                     std::string_view itemId) {
  // The first field carries the sign, so -50 is sent as a "Sink" of 50. The smallest int has no
  // positive counterpart and stays negative, because `abs` would overflow.
  const int size = amount == std::numeric_limits<int>::min() ? amount : std::abs(amount);
  Relay(fmt::format("{}|currency|{}|amount|{}|itemType|{}|itemId|{}", amount > 0 ? "Source" : "Sink", currency, size,
                    itemType, itemId));
}

void AnalyticsManager::CustomEvent(std::string_view eventName, std::string_view par) {
  Relay(fmt::format("{}|{}", eventName, par));
}

}  // namespace sorvane
