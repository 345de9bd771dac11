#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace sorvane {

/// A point in time, whatever the time zone. An unset one lies in 1970.
using Moment = std::chrono::sys_time<std::chrono::milliseconds>;

/// A date and time as the player's wall clock shows it.
struct LocalTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

namespace Clock {

/// The device's time; or, once `Set` was called, a time that moves with the game's frames.
Moment Now();
void Set(std::optional<Moment> now);

/// Moves a clock that was set; the device's clock moves by itself.
void Advance(std::chrono::duration<double> time);

/// Whole milliseconds since `moment`, stopping at the ends of 32 bits (about 24.8 days).
int MillisecondsSince(Moment moment);

/// Local time with its offset, in whole seconds: 2027-01-31T14:05:09+01:00. A moment before the year 1 or after 9999
/// is written, and shown, as the nearest that `Parse` reads back.
std::string Format(Moment moment);
std::optional<Moment> Parse(std::string_view text);

LocalTime ToLocal(Moment moment);

/// Nothing for a date or time that does not exist.
std::optional<Moment> FromLocal(const LocalTime& time);

}  // namespace Clock
}  // namespace sorvane
