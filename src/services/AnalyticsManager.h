#pragma once

#include <string_view>

#include "engine/scene/Scene.h"

namespace sorvane {

/// Hands each event of the economy to the host, as one line of fields joined by "|". It outlives its scene.
class AnalyticsManager final : public Component {
 public:
  static Ref<AnalyticsManager> Instance() { return Scene::Single<AnalyticsManager>(); }

  void OnCreate() override { node->KeepAcrossScenes(); }

  /// A gain is a "Source"; a loss, or nothing, a "Sink".
  void ResourceEvent(int amount, std::string_view currency, std::string_view itemType, std::string_view itemId);
  void CustomEvent(std::string_view eventName, std::string_view par);
};

}  // namespace sorvane
