#pragma once

#include <optional>

#include "platform/dos/packed_time.h"

namespace dos {

// The year a date text's year field stands for. Two digits: 0-79 are 2000-2079 and 80-99 are
// 1980-1999; a value of 100 or more is the year itself (a four-digit field). A negative value,
// which a sign gives, counts back from 2000 in the same way (-5 is 1995).
int FullYear(int value);

// The day that a date text's three fields give: month, day and year when `month_first`, day,
// month and year otherwise, the year as FullYear reads it. Empty when the day is not 1-31, the
// month not 1-12, or the year outside what a packed DOS date holds; the day is not tested
// against the month.
std::optional<DateTime> DateOfFields(int first, int second, int year, bool month_first);

}  // namespace dos
