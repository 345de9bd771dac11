/*
 * Averages the frame rate over stretches of at least updateInterval seconds and writes it,
 * coloured by how good it is, to a text. OnFrame measures the real time since the last frame and
 * Count adds it up.
 */
#include "services/HUDFPS.h"

#include <fmt/format.h>

#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

namespace sorvane {
namespace {

constexpr float poorRate = 15;
constexpr float goodRate = 25;

}  // namespace

void HUDFPS::OnStart() {
  if (const Ref<Node> readout = Scene::Find("FPS")) fpsText = readout->Get<Text>();
  timeleft = updateInterval;
  lastFrameAt = std::chrono::steady_clock::now();
}

void HUDFPS::OnFrame() {
  // Game time would always give sixty.
  const auto now = std::chrono::steady_clock::now();
  Count(std::chrono::duration<float>(now - std::exchange(lastFrameAt, now)).count());
}

void HUDFPS::Count(float frameTime) {
  if (!fpsText) return;
  timeleft -= frameTime;
  ++frames;
  if (timeleft > 0) return;

  // timeleft is zero or less here, so the divisor is the time that really passed: 16 frames with
  // 0.5 and -0.03 give 16 / 0.53, shown as 30.19 in green.
  const float rate = static_cast<float>(frames) / (updateInterval - timeleft);
  fpsText->text = fmt::format("{:.2f} ", rate);
  fpsText->color = rate < poorRate ? Colors::red : (rate < goodRate ? Colors::yellow : Colors::green);
  frames = 0;
  timeleft = updateInterval;
}

}  // namespace sorvane
