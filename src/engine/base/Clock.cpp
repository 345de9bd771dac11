/*
 * Tells the time, from the device or from a clock that was set, and converts moments to and from
 * local time and a fixed text form. `Set` and `Advance` work on two shared variables that `Now`
 * adds up. `Format` and `ToLocal` first pass a moment through `Storable`, which keeps the year
 * within four digits. `FromUniversal` does the calendar checks for both `Parse` and `FromLocal`.
 */
#include "engine/base/Clock.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <limits>

#include "engine/base/Strings.h"

namespace sorvane::Clock {
namespace {

namespace chrono = std::chrono;

std::optional<Moment> setTo;
// Kept as fractional seconds and rounded only on reading: sixty steps of 1/60 s make 1000 ms,
// where rounding each to 17 ms would make 1020.
chrono::duration<double> advanced{};

std::tm BrokenDown(Moment moment) {
  // Rounds down, also before 1970: -1 ms belongs to second -1, not to second 0.
  const std::time_t seconds = chrono::floor<chrono::seconds>(moment).time_since_epoch().count();
  std::tm parts{};
  localtime_r(&seconds, &parts);
  return parts;
}

/// The moment at which a clock in Greenwich shows that time.
std::optional<Moment> FromUniversal(const LocalTime& time) {
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  // Ranges are checked first because chrono's month and day types hold only small numbers
  // reliably.
  if (!within(time.year, 1, 9999) || !within(time.month, 1, 12) || !within(time.day, 1, 31) ||
      !within(time.hour, 0, 23) || !within(time.minute, 0, 59) || !within(time.second, 0, 59)) {
    return std::nullopt;
  }
  const chrono::year_month_day date = chrono::year(time.year) / time.month / time.day;
  // Catches days that the month lacks, such as 31 April, or 29 February outside a leap year.
  if (!date.ok()) return std::nullopt;
  return chrono::sys_days(date) + chrono::hours(time.hour) + chrono::minutes(time.minute) +
         chrono::seconds(time.second);
}

/// The stored form has four digits for the year, so a clock beyond the years 1 to 9999 is taken as the nearest moment
/// that the zone still shows inside them. Every zone's offset is well within a day of Greenwich.
Moment Storable(Moment moment) {
  // These limits lie a day inside the range, so the zone is consulted only for moments near or
  // beyond its ends.
  static const Moment first = *FromUniversal({1, 1, 2});
  static const Moment last = *FromUniversal({9999, 12, 30, 23, 59, 59});
  // At +01:00 the last local second of 9999 is 22:59:59 in Greenwich, and later moments become
  // that one. The outer `max` keeps the result from dropping below `last`, whatever `FromLocal`
  // gives.
  if (moment > last) return std::max(last, std::min(moment, FromLocal({9999, 12, 31, 23, 59, 59}).value_or(last)));
  if (moment < first) return std::min(first, std::max(moment, FromLocal({1, 1, 1}).value_or(first)));
  return moment;
}

bool HasStoredForm(std::string_view text) {
  constexpr std::string_view form = "0000-00-00T00:00:00+00:00";
  // `equal` also fails when the lengths differ, so no shorter or longer text passes.
  return std::ranges::equal(text, form, [](char character, char wanted) {
    if (wanted == '0') return character >= '0' && character <= '9';
    return character == wanted || (wanted == '+' && character == '-');
  });
}

}  // namespace

Moment Now() {
  if (setTo) return *setTo + chrono::round<chrono::milliseconds>(advanced);
  return chrono::floor<chrono::milliseconds>(chrono::system_clock::now());
}

void Set(std::optional<Moment> now) {
  setTo = now;
  // A newly set clock starts exactly at `now`, without the time advanced before.
  advanced = {};
}

void Advance(chrono::duration<double> time) { advanced += time; }

int MillisecondsSince(Moment moment) {
  using Limits = std::numeric_limits<int>;
  // Clamped while still 64 bits wide, as the cast alone could not hold a longer span. A moment in
  // the future gives a negative number.
  return static_cast<int>(std::clamp<std::int64_t>((Now() - moment).count(), Limits::min(), Limits::max()));
}

std::string Format(Moment moment) {
  moment = Storable(moment);
  const long offsetMinutes = BrokenDown(moment).tm_gmtoff / 60;
  const LocalTime time = ToLocal(moment);
  // The sign is written apart from the digits: -210 minutes become '-', 03 and 30.
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{:02}:{:02}", time.year, time.month, time.day, time.hour,
                     time.minute, time.second, offsetMinutes < 0 ? '-' : '+', std::abs(offsetMinutes) / 60,
                     std::abs(offsetMinutes) % 60);
}

std::optional<Moment> Parse(std::string_view text) {
  if (!HasStoredForm(text)) return std::nullopt;
  const auto number = [&](std::size_t at, std::size_t digits = 2) {
    return ParseInt(text.substr(at, digits)).value_or(0);
  };
  // Reads the digits as if Greenwich showed them; the offset is taken out below. 14:05:09+01:00 is
  // first 14:05:09, then 13:05:09.
  const auto shown = FromUniversal({number(0, 4), number(5), number(8), number(11), number(14), number(17)});
  if (!shown || number(20) > 23 || number(23) > 59) return std::nullopt;
  const chrono::minutes offset(number(20) * 60 + number(23));
  return text[19] == '-' ? *shown + offset : *shown - offset;
}

LocalTime ToLocal(Moment moment) {
  const std::tm parts = BrokenDown(Storable(moment));
  // `tm` counts years from 1900 and months from 0.
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

std::optional<Moment> FromLocal(const LocalTime& time) {
  // Serves as a check only: `mktime` would quietly turn 30 February into a day in March.
  if (!FromUniversal(time)) return std::nullopt;
  std::tm parts{.tm_sec = time.second,
                .tm_min = time.minute,
                .tm_hour = time.hour,
                .tm_mday = time.day,
                .tm_mon = time.month - 1,
                .tm_year = time.year - 1900,
                .tm_isdst = -1};
  return Moment(chrono::seconds(std::mktime(&parts)));
}

}  // namespace sorvane::Clock
