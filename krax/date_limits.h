#pragma once

#include <optional>
#include <string_view>

#include "platform/dos/packed_time.h"

namespace krax {

// Reads the date parameter of an N or O option: MMDDYY or MMDDYYYY in English, DDMMYY or
// DDMMYYYY in French, two-digit years as dos::FullYear reads them. Empty when the date is
// refused: wrong length, a field without a digit, or what dos::DateOfFields refuses (day outside
// 1-31, month outside 1-12, a year a packed DOS date cannot hold).
std::optional<dos::DateTime> ReadDate(std::string_view parameter, bool english);

}  // namespace krax
