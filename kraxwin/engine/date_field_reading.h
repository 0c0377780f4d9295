#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/dos/packed_time.h"

namespace kraxwin {

// The date field is read with at most 8 characters (a text of room 9).
inline constexpr std::size_t kDateFieldSize = 9;

// Reads the date field as the run and the panel's check both read it: the two characters at
// positions 1, 4 and 7 are month, day and year when `month_first` is on, day, month and year
// when it is off; the separators between them are never looked at. Each piece reads as a decimal
// number (leading blanks and a sign allowed, up to the first other character; no digits give
// 0). The date is dos::DateOfFields's: years 80-99 are 1980-1999, 0-79 are 2000-2079; empty
// when the day is not 1-31 or the month not 1-12, the day not tested against the month.
std::optional<dos::DateTime> ReadDateField(std::string_view text, bool month_first);

}  // namespace kraxwin
