#pragma once

#include <optional>
#include <string_view>

#include "platform/dos/packed_time.h"

namespace krax {

// Reads the date parameter of an N or O option: MMDDYY or MMDDYYYY in English, DDMMYY or
// DDMMYYYY in French. Empty when the date is refused: wrong length, day outside 1-31, month
// outside 1-12, or a year that the packed DOS date cannot hold (1980-2107).
std::optional<dos::DateTime> ReadDate(std::string_view parameter, bool english);

}  // namespace krax
