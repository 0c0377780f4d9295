#pragma once

#include <cstdint>

#include "platform/dos/packed_time.h"

namespace deletion {

// Date bounds are packed DOS date-times; 0 means no bound.

// The older-than bound: files stamped before the day's 00:00:00 are taken.
std::int32_t OlderBoundOf(dos::DateTime day);
// The newer-than bound: files stamped after the day's 23:59:59 (stored as 23:59:58) are taken.
std::int32_t NewerBoundOf(dos::DateTime day);

// Whether a stamp lies strictly between the bounds; the day of a bound itself is never taken.
// Compared unsigned, because from 2044 on the year reaches the top bit, and signed those years
// would come before 1980.
bool WithinDateBounds(std::int32_t older, std::int32_t newer, std::int32_t stamp);

}  // namespace deletion
