/*
 * Turns a day into packed DOS date-time bounds and tests a stamp against them as unsigned values.
 */
#include "platform/deletion/date_bounds.h"

namespace deletion {

std::int32_t OlderBoundOf(dos::DateTime day) {
  day.hour = day.minute = day.second = 0;
  return dos::PackDateTime(day);
}

std::int32_t NewerBoundOf(dos::DateTime day) {
  day.hour = 23;
  day.minute = 59;
  day.second = 59;
  return dos::PackDateTime(day);
}

bool WithinDateBounds(std::int32_t older, std::int32_t newer, std::int32_t stamp) {
  const auto packed = [](std::int32_t value) { return static_cast<std::uint32_t>(value); };
  // A stamp at 00:00:00 of the older bound's day, or any later stamp, is refused.
  if (older != 0 && packed(stamp) >= packed(older)) return false;
  // With no newer bound, every stamp that passed the older test is taken.
  return newer == 0 || packed(stamp) > packed(newer);
}

}  // namespace deletion
