/*
 * Carries out one line of a drive script. The first word is looked up in two tables: actions work
 * on the driver and answer nothing, questions give back text. The function found there takes its
 * own arguments, in order, from the same `Arguments`, and any left over are an error. A command
 * that cannot be done throws `DriveFailure`. Conditions are read once into a `Check` that can be
 * run again and again, which is how `expect` and `until` share them.
 */
#include "drive/Commands.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include "drive/Arguments.h"
#include "drive/Driver.h"
#include "drive/Monkey.h"
#include "drive/Targets.h"
#include "engine/Engine.h"
#include "engine/base/Strings.h"
#include "engine/platform/InputFeed.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"

namespace sorvane {
namespace {

/// Long enough for a wheel notch to glide out.
constexpr float wheelSeconds = 0.4F;

/// Empty when it holds, else how things are instead.
using Check = std::function<std::string()>;

// The number is passed as the fallback, so that a setting kept as a number can be read as text
// too. A setting that does not exist reads as empty.
std::string SettingText(const std::string& key) {
  return Settings::Has(key) ? Settings::GetString(key, std::to_string(Settings::GetInt(key))) : "";
}

// Several nodes may match the path: one that is shown is enough for `shown`, while `hidden` needs
// none to be, and so also holds when no active node matches.
Check VisibilityCheck(const std::string& path, bool shown) {
  return [=]() -> std::string {
    if (std::ranges::any_of(Targets::Active(path), Targets::Shown) == shown) return {};
    return fmt::format("{} is {}", path, shown ? "not shown" : "shown");
  };
}

Check TextCheck(const std::string& path, const std::string& wanted) {
  return [=]() -> std::string {
    // A node that is not there counts as showing no text, so `until` can wait for it to appear.
    const auto text = Targets::Active(path).empty() ? std::nullopt : Targets::TextOf(Targets::Only(path));
    if (!text) return fmt::format("{} shows no text", path);
    return Trimmed(*text) == Trimmed(wanted) ? "" : fmt::format("{} reads \"{}\"", path, *text);
  };
}

// The words are read and judged here, before the check first runs, so a badly written comparison
// fails at once rather than after a wait.
Check SettingCheck(Arguments& arguments) {
  const std::string key = arguments.Word();
  const std::string relation = arguments.Word();
  const std::string wanted = arguments.Word();
  if (relation != "=" && !((relation == "<" || relation == ">") && ParseInt(wanted))) {
    throw DriveFailure("a setting is compared with = VALUE, < NUMBER or > NUMBER");
  }
  return [=]() -> std::string {
    const std::string value = SettingText(key);
    const std::optional<int> number = ParseInt(value);
    // `=` compares text, so `07` is not `7`. The other two compare whole numbers, and fail for a
    // value that is not one.
    const bool holds = relation == "="
                           ? value == wanted
                           : number && (relation == "<" ? number < ParseInt(wanted) : number > ParseInt(wanted));
    return holds ? "" : fmt::format("{} is \"{}\"", key, value);
  };
}

// After `expect` the wanted text may run to the end of the line. After `until` the seconds still
// follow, so a text with blanks needs quotes there: `until text Title "Good day" 5`.
Check ReadCheck(Arguments& arguments, bool textTakesRest) {
  const std::string kind = arguments.Word();
  if (kind == "shown" || kind == "hidden") return VisibilityCheck(arguments.Word(), kind == "shown");
  if (kind == "setting") return SettingCheck(arguments);
  if (kind != "text") throw DriveFailure(fmt::format("{} is nothing that can be checked", kind));
  const std::string path = arguments.Word();
  return TextCheck(path, textTakesRest ? arguments.Rest() : arguments.Word());
}

void Expect(Driver& /*driver*/, Arguments& arguments) {
  const std::string problem = ReadCheck(arguments, true)();
  if (!problem.empty()) throw DriveFailure(problem);
}

void WaitUntil(Driver& driver, Arguments& arguments) {
  const Check check = ReadCheck(arguments, false);
  // The check is run once more for the message, which then tells how things stand at the end of
  // the wait.
  if (!driver.Until([&] { return check().empty(); }, arguments.Number())) throw DriveFailure("still " + check());
}

// `640 360` is a point on the screen and takes two words; a word that is not a number names a
// node.
Vec2 ReadTarget(Arguments& arguments) {
  return arguments.NextIsNumber() ? arguments.Point() : Targets::PressPoint(Targets::Only(arguments.Word()));
}

// Presses the node's own place on the screen, where `tap` asks `PressPoint` for one.
void TapUnder(Driver& driver, Arguments& arguments) {
  const std::optional<Vec2> point = Targets::ScreenPoint(Targets::Only(arguments.Word()));
  if (!point) throw DriveFailure("it is off the screen");
  driver.Press(*point);
}

void Hold(Driver& driver, Arguments& arguments) {
  // Read before the call, because the order in which a call's arguments are evaluated is not
  // fixed, and the target comes before the seconds.
  const Vec2 point = ReadTarget(arguments);
  driver.Press(point, arguments.Number());
}

template <int button>
void Drag(Driver& driver, Arguments& arguments) {
  const Vec2 from = ReadTarget(arguments);
  // A named end that has no point on the screen leaves the pointer where it started.
  const Vec2 to = arguments.NextIsNumber() ? arguments.Point()
                                           : Targets::ScreenPoint(Targets::Only(arguments.Word())).value_or(from);
  driver.Drag(from, to, arguments.Number(), button);
}

// The frame lets the game take in the new position before the next command.
void MovePointer(Driver& driver, Arguments& arguments) {
  InputFeed::MoveMouse(ReadTarget(arguments));
  driver.Frames(1);
}

void TurnWheel(Driver& driver, Arguments& arguments) {
  InputFeed::TurnWheel(arguments.Number());
  driver.Wait(wheelSeconds);
}

void PressKey(Driver& driver, Arguments& arguments) {
  static const std::map<std::string, KeyCode> keys = {{"escape", KeyCode::Escape}, {"back", KeyCode::Escape},
                                                      {"return", KeyCode::Return}, {"backspace", KeyCode::Backspace},
                                                      {"delete", KeyCode::Delete}, {"tab", KeyCode::Tab},
                                                      {"space", KeyCode::Space},   {"left", KeyCode::Left},
                                                      {"right", KeyCode::Right},   {"up", KeyCode::Up},
                                                      {"down", KeyCode::Down},     {"home", KeyCode::Home},
                                                      {"end", KeyCode::End}};
  // Names are matched without regard to case; `back` is another name for `escape`.
  const auto key = keys.find(AsciiLowerCase(arguments.Word()));
  if (key == keys.end()) throw DriveFailure("there is no such key");
  driver.PressKey(key->second);
}

void TypeText(Driver& driver, Arguments& arguments) {
  InputFeed::Type(arguments.Rest());
  driver.Frames(2);
}

void SetFocus(Driver& driver, Arguments& arguments) {
  driver.GetEngine().SetFocus(arguments.Either("on", "off"));
  driver.Frames(1);
}

void CloseWindow(Driver& driver, Arguments& /*arguments*/) {
  Engine::RequestClose();
  driver.Frames(1);
}

void Resize(Driver& driver, Arguments& arguments) {
  const std::string size = arguments.Word();
  int width = 0;
  int height = 0;
  // Both numbers must be read and be above zero, as in `1280x720`, before the engine is asked for
  // the size.
  if (std::sscanf(size.c_str(), "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
    throw DriveFailure("a size is WxH");
  }
  driver.GetEngine().Resize(width, height);
  driver.Frames(1);
}

void SendFromHost(Driver& driver, Arguments& arguments) {
  const std::string method = arguments.Word();
  // The method is one word and the rest of the line is its message, which may be empty.
  Host::Send("TarveskCMS", method, arguments.Rest());
  driver.Frames(1);
}

void Shoot(Driver& /*driver*/, Arguments& arguments) {
  // No frame is run here: the picture is whatever the screen holds after the commands before it.
  const std::string png = Screen::ReadPixels(0, 0, Screen::Width(), Screen::Height())->ToPng();
  if (!Files::Write(arguments.Word(), png)) throw DriveFailure("the picture could not be written");
}

std::string Tree(Driver& /*driver*/, Arguments& arguments) {
  // With a name, that node is described; without one, the top nodes that are switched on.
  if (!arguments.Empty()) return Targets::Describe(Targets::Only(arguments.Word()));
  std::string lines;
  for (const Ref<Node>& top : Scene::Root().Children()) lines += top->ActiveSelf() ? Targets::Describe(top) : "";
  return lines;
}

const std::map<std::string, std::function<void(Driver&, Arguments&)>> actions = {
    {"wait", [](Driver& driver, Arguments& arguments) { driver.Wait(arguments.Number()); }},
    {"until", WaitUntil},
    {"expect", Expect},
    {"tap", [](Driver& driver, Arguments& arguments) { driver.Press(ReadTarget(arguments)); }},
    {"tapunder", TapUnder},
    {"hold", Hold},
    {"move", MovePointer},
    {"drag", Drag<0>},
    {"rightdrag", Drag<1>},
    {"pinch", [](Driver& driver, Arguments& arguments) { driver.TwoFingers(arguments.Number(), 0); }},
    {"twist", [](Driver& driver, Arguments& arguments) { driver.TwoFingers(0, arguments.Number()); }},
    {"wheel", TurnWheel},
    {"key", PressKey},
    {"type", TypeText},
    {"focus", SetFocus},
    {"close", CloseWindow},
    {"size", Resize},
    {"host", SendFromHost},
    {"monkey", [](Driver& driver, Arguments& arguments) { RunMonkey(driver, RoundToInt(arguments.Number())); }},
    {"shot", Shoot},
    {"draw", [](Driver& driver, Arguments& arguments) { driver.DrawEveryFrame(arguments.Either("on", "off")); }},
};

// `stats` empties the driver's figures as it reads them, so a second `stats` covers only what came
// after the first.
const std::map<std::string, std::function<std::string(Driver&, Arguments&)>> questions = {
    {"setting", [](Driver&, Arguments& arguments) { return SettingText(arguments.Word()) + '\n'; }},
    {"tree", Tree},
    {"stats", [](Driver& driver, Arguments&) { return std::exchange(driver.Stats(), {}).Summary() + '\n'; }},
};

}  // namespace

std::string RunCommand(Driver& driver, std::string_view line) {
  Arguments arguments(line);
  // A blank line, or one with only a comment, does nothing.
  if (arguments.Empty()) return {};
  const std::string command = arguments.Word();
  std::string answer;
  if (const auto action = actions.find(command); action != actions.end()) {
    action->second(driver, arguments);
  } else if (const auto question = questions.find(command); question != questions.end()) {
    answer = question->second(driver, arguments);
  } else {
    throw DriveFailure(fmt::format("there is no command {}", command));
  }
  // What is left over is only known once the command has taken its arguments, so `tap Ok now` taps
  // first and then throws.
  arguments.RequireEnd();
  return answer;
}

}  // namespace sorvane
