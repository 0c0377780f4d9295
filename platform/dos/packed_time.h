#pragma once

#include <cstdint>
#include <ctime>

namespace dos {

// A calendar date and time of day, as the DOS date and time services give them.
struct DateTime {
  std::uint16_t year = 1980;
  std::uint16_t month = 1;
  std::uint16_t day = 1;
  std::uint16_t hour = 0;
  std::uint16_t minute = 0;
  std::uint16_t second = 0;

  friend bool operator==(const DateTime&, const DateTime&) = default;
};

inline constexpr std::uint16_t kFirstPackableYear = 1980;
inline constexpr std::uint16_t kLastPackableYear = 2107;

// Packs the date into the high 16 bits (year-1980, month, day) and the time into the low 16
// bits (hour, minute, second/2). The caller keeps the year within 1980..2107.
std::int32_t PackDateTime(const DateTime& when);

// The host time stamp in local time, packed; times outside 1980..2107 are clamped to its ends.
std::int32_t PackHostTime(std::time_t seconds);

}  // namespace dos
