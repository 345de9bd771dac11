/*
 * Turns wheel steps and sideways drags into two touches placed opposite each other around the
 * screen's centre. `Update` first adds the input to what is still to come, then puts the fingers
 * down, moves them or lifts them. Putting down takes a frame of its own, and movement starts in
 * the next.
 */
#include "engine/platform/MouseGesture.h"

#include <cmath>
#include <utility>

#include "engine/platform/Screen.h"

namespace sorvane {
namespace {

constexpr float spreadPerWheelStep = 26;
constexpr float degreesPerScreenHeight = 220;

/// The share of the wheel's travel that is fed in each frame, so that a notch glides.
constexpr float wheelEase = 0.22F;
constexpr float restingSpread = 0.5F;

constexpr float startSpread = 500;
constexpr float leastSpread = 100;
constexpr int firstFingerId = 100;

}  // namespace

void MouseGesture::Update(float wheelSteps, bool twisting, float dragged) {
  spreadToCome += wheelSteps * spreadPerWheelStep;
  // On a screen 720 pixels high, a drag of 72 pixels turns the fingers by 22 degrees.
  angleToCome += dragged * degreesPerScreenHeight / Screen::Size().y;

  // One wheel step leaves 26 pixels to come: the first moving frame takes 5.72 of them, the next
  // 22% of the remaining 20.28.
  const float spreading = spreadToCome * wheelEase;
  if (!twisting && std::abs(spreadToCome) < restingSpread) {
    *this = {};
  } else if (fingers.empty()) {
    fingers.resize(2);
    spread = startSpread;
    PlaceFingers(TouchPhase::Began);
  } else if (spread + spreading < leastSpread) {
    fingers.clear();  // They are put down again, further apart.
    // At most 400 pixels of closing are carried over, just what leads from the new spread of 500
    // down to 100.
    spreadToCome = std::max(spreadToCome, leastSpread - startSpread);
  } else {
    const bool moves = spreading != 0 || angleToCome != 0;
    spread += spreading;
    spreadToCome -= spreading;
    angle += std::exchange(angleToCome, 0);
    PlaceFingers(moves ? TouchPhase::Moved : TouchPhase::Stationary);
  }
}

void MouseGesture::PlaceFingers(TouchPhase phase) {
  const Vec2 reach = Vec2{std::cos(Radians(angle)), std::sin(Radians(angle))} * (spread / 2);
  for (int index = 0; index < 2; ++index) {
    const Vec2 position = Screen::Size() * 0.5F + (index == 0 ? -reach : reach);
    const Vec2 delta = phase == TouchPhase::Began ? Vec2{} : position - fingers[index].position;
    fingers[index] = {firstFingerId + index, position, delta, phase};
  }
}

}  // namespace sorvane
