#pragma once

#include <string>

namespace kraxwin {

// The order and separator of dates in the international settings.
struct DateOrder {
  bool month_first = true;      // day first when false
  std::string separator = ".";  // at most one character, possibly none
};

// Today's date text for the date field: two-digit month and day, the year modulo 100 without
// a leading zero (2005 gives 5), in the given order: 03.05.5, 05/03/92.
std::string DateText(int year, int month, int day, const DateOrder& order);

}  // namespace kraxwin
