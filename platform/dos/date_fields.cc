/*
 * Turns the three numeric fields of a date text into a DateTime, reading small years as two-digit
 * years and rejecting fields that a packed DOS date cannot hold.
 */
#include "platform/dos/date_fields.h"

namespace dos {

int FullYear(int value) {
  if (value < 80) return 2000 + value;
  if (value < 100) return 1900 + value;
  return value;
}

std::optional<DateTime> DateOfFields(int first, int second, int year, bool month_first) {
  const int month = month_first ? first : second;
  const int day = month_first ? second : first;
  const int full_year = FullYear(year);
  if (day < 1 || day > 31 || month < 1 || month > 12) return std::nullopt;
  // The range is checked on the full year, after FullYear, so a field of 85 is judged as 1985.
  if (full_year < kFirstPackableYear || full_year > kLastPackableYear) return std::nullopt;
  return DateTime{static_cast<std::uint16_t>(full_year), static_cast<std::uint16_t>(month),
                  static_cast<std::uint16_t>(day)};
}

}  // namespace dos
