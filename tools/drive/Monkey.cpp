/*
 * Plays at random through the same driver calls that a script uses. Each action either presses a
 * control that can be reached or does something arbitrary at a random point, and a pause may
 * follow. Requests to quit are ignored for the whole run.
 */
#include "drive/Monkey.h"

#include <array>

#include "drive/Driver.h"
#include "drive/Targets.h"
#include "engine/base/Random.h"
#include "engine/platform/InputFeed.h"
#include "engine/platform/Screen.h"
#include "engine/scene/ActiveSet.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"

namespace sorvane {
namespace {

constexpr float longestPause = 0.4F;

class Monkey {
 public:
  // Takes a single number from Random() as a seed; every later choice comes from these dice.
  explicit Monkey(Driver& driver) : driver(driver), dice(Random().Int(0, 1 << 30)) {}

  void Act() {
    const std::vector<Vec2> controls = dice.Coin() ? LiveControls() : std::vector<Vec2>{};
    // Without a live control to press, this falls back to a random action.
    controls.empty() ? Flail() : driver.Press(dice.Pick(controls));
    if (dice.Coin()) driver.Wait(dice.Float(0, longestPause));
  }

 private:
  static std::vector<Vec2> LiveControls() {
    std::vector<Vec2> points;
    for (const Canvas* canvas : ActiveSet<Canvas>::All()) {
      for (const Ref<Control>& control : canvas->node->GetAllInSubtree<Control>()) {
        const std::optional<Vec2> point = control->Usable() ? Targets::ScreenPoint(control->node) : std::nullopt;
        // A control counts only if the topmost hit at its point lies within it, so covered ones
        // are left out.
        const Ref<Node> hit = point ? UiEvents::NodeAt(*point) : nullptr;
        if (hit && hit->IsInside(*control->node)) points.push_back(*point);
      }
    }
    return points;
  }

  /// More often near the middle, where the game keeps what matters.
  Vec2 Anywhere() {
    const auto share = [this] { return Vec2{dice.Float(0, 1), dice.Float(0, 1)}; };
    const Vec2 first = share();
    // The mean of two even draws: 0.2 and 0.6 give 0.4, while an edge needs both draws near it.
    return (first + share()) * 0.5F * Screen::Size();
  }

  // The roll shares out 100: 45 taps, 12 holds of up to 2 seconds, 18 drags of 0.05 to 0.75
  // seconds, 7 gestures, 12 keys, then 3 each for wheel and text. Drags use button 1 for rolls 73
  // to 75.
  void Flail() {
    static constexpr std::array texts = {"0", "7", "250", "-3", "99999999999", "1.5", "../x", "<b>", " ", "é裙"};
    const Vec2 point = Anywhere();
    const float amount = dice.Float(-1, 1);
    const int roll = dice.Int(1, 100);
    if (roll <= 45) return driver.Press(point);
    if (roll <= 57) return driver.Press(point, 1 + amount);
    if (roll <= 75) return driver.Drag(point, Anywhere(), 0.4F + amount * 0.35F, roll <= 72 ? 0 : 1);
    if (roll <= 79) return driver.TwoFingers(amount * 300, 0);
    if (roll <= 82) return driver.TwoFingers(0, amount * 120);
    if (roll <= 92) return driver.PressKey(KeyCode::Escape);
    if (roll <= 94) return driver.PressKey(static_cast<KeyCode>(dice.Int(0, static_cast<int>(KeyCode::Count) - 1)));
    roll <= 97 ? InputFeed::TurnWheel(amount * 5) : InputFeed::Type(dice.Pick(texts));
    // The wheel and typing only feed input, so they need a frame run for them; the driver's own
    // actions run theirs.
    driver.Frames(1);
  }

  Driver& driver;
  Dice dice;
};

}  // namespace

void RunMonkey(Driver& driver, int actions) {
  driver.IgnoreQuit(true);
  Monkey monkey(driver);
  for (; actions > 0; --actions) monkey.Act();
  // One more frame while quitting is still ignored, so that a request left by the last action is
  // dropped too.
  driver.Frames(1);
  driver.IgnoreQuit(false);
}

}  // namespace sorvane
