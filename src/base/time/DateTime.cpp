/*
 * Keeps a time as one count of ticks and derives the calendar parts from it through std::chrono
 * when asked. Construction from parts computes the ticks and passes them to the tick constructor,
 * which holds the range for all values, arithmetic included. Parsing ends in the same
 * constructors, and formatting takes the pattern run by run. Changes of zone shift the ticks by
 * the offset that `LocalZoneOffset` finds for a UTC moment.
 */
#include "base/time/DateTime.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "base/Errors.h"
#include "base/text/NumberText.h"
#include "base/text/Pattern.h"
#include "base/text/Text.h"

namespace Engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
// The first tick of year 10000, so the last valid count is one less.
constexpr int64_t kEndOfTime =
    (chrono::sys_days(chrono::year(10000) / 1 / 1) - kFirstDay).count() * TimeSpan::TicksPerDay;
constexpr int kFractionDigits = 7;

bool Within(int value, int first, int last) { return value >= first && value <= last; }

int64_t TicksOf(int year, int month, int day, int hour, int minute, int second) {
  const chrono::year_month_day date = chrono::year(year) / month / day;
  // The chrono types hold fewer values than an int, so a day such as 257 could turn into another
  // one; the plain numbers are therefore checked too. `ok` then refuses dates such as 30 February.
  if (!Within(year, 1, 9999) || !Within(month, 1, 12) || !Within(day, 1, 31) || !date.ok() || !Within(hour, 0, 23) ||
      !Within(minute, 0, 59) || !Within(second, 0, 59)) {
    throw OutOfRangeError("The numbers describe no date and time.");
  }
  return (chrono::sys_days(date) - kFirstDay).count() * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
         minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond;
}

// The division drops the time of day. Ticks are never negative in a `DateTime`, so it rounds down.
chrono::year_month_day CalendarDate(int64_t ticks) { return kFirstDay + chrono::days(ticks / TimeSpan::TicksPerDay); }

/// At the very ends of the calendar a change of zone stops short rather than fail.
DateTime Shifted(DateTime time, TimeSpan offset, DateTimeKind kind) {
  return DateTime(std::clamp<int64_t>(time.Ticks() + offset.Ticks(), 0, kEndOfTime - 1), kind);
}

std::string PieceText(DateTime time, char letter, int count) {
  // Padding only adds digits: hour 13 under "H" stays "13", and year 7 under "yyyy" becomes
  // "0007".
  const auto digits = [count](int value) { return PadLeft(std::to_string(value), count, '0'); };
  switch (letter) {
    case 'y':
      return digits(count <= 2 ? time.Year() % 100 : time.Year());
    case 'M':
      return digits(time.Month());
    case 'd':
      return digits(time.Day());
    case 'H':
      return digits(time.Hour());
    case 'h':
      // Maps 0 to 12, 12 to 12 and 13 to 1: (13 + 11) % 12 + 1 = 1.
      return digits((time.Hour() + 11) % 12 + 1);
    case 'm':
      return digits(time.Minute());
    case 's':
      return digits(time.Second());
    case 'f':
      // The fraction is cut, not rounded, and a run longer than seven gives no more than the seven
      // digits.
      return NumberText(time.Ticks() % TimeSpan::TicksPerSecond, "D7").substr(0, count);
    default:
      return std::string(count, letter);
  }
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
  if (ticks < 0 || ticks >= kEndOfTime) throw OutOfRangeError("The date lies outside the years 1 to 9999.");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(TicksOf(year, month, day, hour, minute, second), kind) {}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  static const Pattern kForm(R"(^(\d{4})[-/](\d\d?)[-/](\d\d?)(?:[ T](\d\d?):(\d\d?)(?::(\d\d?)(?:\.(\d{1,7}))?)?)?$)");
  const auto match = kForm.Find(Trim(text));
  if (!match) return std::nullopt;
  // A time part that is absent counts as zero, so a bare date means midnight.
  const auto number = [&match](int group) { return Engine::TryParse<int>((*match)[group].Text).value_or(0); };
  // Padding on the right turns the digits into ticks: "5" becomes "5000000", half a second.
  const TimeSpan fraction(Engine::TryParse<int>(PadRight((*match)[7].Text, kFractionDigits, '0')).value_or(0));
  try {
    // The pattern checks only the shape; "2024-02-30" passes it and is refused by the constructor,
    // which becomes an empty result here.
    return DateTime(number(1), number(2), number(3), number(4), number(5), number(6)) + fraction;
  } catch (const OutOfRangeError&) {
    return std::nullopt;
  }
}

DateTime DateTime::Parse(std::string_view text) {
  if (const auto time = TryParse(text)) return *time;
  throw FormatError("The text is not a date and time: " + std::string(text));
}

int DateTime::Year() const { return static_cast<int>(CalendarDate(ticks_).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks_).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks_).day())); }

DateTime DateTime::ToLocalTime() const {
  return kind_ == DateTimeKind::Local ? *this : Shifted(*this, LocalZoneOffset(*this), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  // The offset belongs to the moment that is being looked for, so a first guess is needed near a change of clocks.
  const DateTime guess = Shifted(*this, -LocalZoneOffset(*this), DateTimeKind::Utc);
  // Say the clocks go from five to four hours behind UTC at 07:00 UTC. Local 03:30, first looked
  // up as if it were UTC, gives the guess 08:30; the offset there is four hours, so the answer is
  // 07:30.
  return Shifted(*this, -LocalZoneOffset(guess), DateTimeKind::Utc);
}

std::string DateTime::ToString(std::string_view format) const {
  if (format.empty()) format = "MM/dd/yyyy HH:mm:ss";
  std::string text;
  while (!format.empty()) {
    // Takes one run of equal letters, so "yyyy-MM" falls into "yyyy", "-" and "MM". The last run
    // finds no other letter, and npos becomes the remaining size.
    const size_t run = std::min(format.find_first_not_of(format[0]), format.size());
    text += PieceText(*this, format[0], static_cast<int>(run));
    format.remove_prefix(run);
  }
  return text;
}

TimeSpan LocalZoneOffset(DateTime utc) {
  const time_t seconds = (utc - DateTime::UnixEpoch()).WholeSeconds();
  tm local{};
  // Fills the caller's own `tm`, where `localtime` would share one between threads. Its
  // `tm_gmtoff` is in seconds east of UTC and includes daylight saving.
  localtime_r(&seconds, &local);
  return TimeSpan(local.tm_gmtoff * TimeSpan::TicksPerSecond);
}

}  // namespace Engine
