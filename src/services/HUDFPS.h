#pragma once

#include <chrono>

#include "engine/scene/Component.h"

namespace sorvane {

class Text;

/// Shows the frame rate in the text of the node "FPS", when the scene has one.
class HUDFPS final : public Component {
 public:
  float updateInterval = 0.5F;
  Ref<Text> fpsText;

  void OnStart() override;
  void OnFrame() override;

  /// Takes in one frame of that many seconds.
  void Count(float frameTime);

 private:
  std::chrono::steady_clock::time_point lastFrameAt;
  int frames = 0;
  float timeleft = 0;
};

}  // namespace sorvane
