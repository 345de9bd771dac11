/*
 * Takes a command line apart from the front. `rest` is a view into the caller's text, which must
 * outlive this object. After each argument the blanks and any comment that follow are dropped, so
 * an empty `rest` means that no argument is left.
 */
#include "drive/Arguments.h"

#include <fmt/format.h>

#include "drive/Driver.h"
#include "engine/base/Strings.h"

namespace sorvane {

Arguments::Arguments(std::string_view line) : rest(line) { SkipComment(); }

// A "#" inside a word is part of it, as in the host's "Ready#Reward".
void Arguments::SkipComment() {
  rest = Trimmed(rest);
  if (rest.starts_with('#')) rest = {};
}

bool Arguments::NextIsNumber() const { return ParseFloat(rest.substr(0, rest.find(' '))).has_value(); }

std::string Arguments::Word() {
  if (Empty()) throw DriveFailure("an argument is missing");
  const bool quoted = rest.starts_with('"');
  if (quoted) rest.remove_prefix(1);
  std::string word(rest.substr(0, rest.find(quoted ? '"' : ' ')));
  // Takes the blank or closing quote along with the word; the last word may have none after it,
  // hence the minimum.
  rest.remove_prefix(std::min(word.size() + 1, rest.size()));
  SkipComment();
  return word;
}

float Arguments::Number() {
  const std::string word = Word();
  const std::optional<float> number = ParseFloat(word);
  if (!number) throw DriveFailure(fmt::format("{} is not a number", word));
  return *number;
}

// Braces evaluate from left to right, so x is taken before y.
Vec2 Arguments::Point() { return {Number(), Number()}; }

bool Arguments::Either(std::string_view yes, std::string_view no) {
  const std::string word = Word();
  if (word != yes && word != no) throw DriveFailure(fmt::format("{} is neither {} nor {}", word, yes, no));
  return word == yes;
}

std::string Arguments::Rest() {
  if (rest.starts_with('"')) return Word();
  const std::string_view all = std::exchange(rest, {});
  // `hello # note` gives `hello`, while `Ready#Reward` stays whole.
  return std::string(Trimmed(all.substr(0, all.find(" #"))));
}

void Arguments::RequireEnd() const {
  if (!Empty()) throw DriveFailure(fmt::format("there is more than the command takes: {}", rest));
}

}  // namespace sorvane
