/*
 * Packs calendar times and host time stamps into the 32-bit DOS date-and-time word, clamping host
 * years to the packable range.
 */
#include "platform/dos/packed_time.h"

namespace dos {

std::int32_t PackDateTime(const DateTime& when) {
  const std::uint32_t date = (std::uint32_t(when.year - kFirstPackableYear) << 9) |
                             (std::uint32_t(when.month) << 5) | when.day;
  const std::uint32_t time =
      (std::uint32_t(when.hour) << 11) | (std::uint32_t(when.minute) << 5) | (when.second / 2);
  // Example: 1994-03-15 13:45:30 gives date (14<<9)|(3<<5)|15 = 0x1C6F and time
  // (13<<11)|(45<<5)|15 = 0x6DAF, so 0x1C6F6DAF; an odd second rounds down.
  return static_cast<std::int32_t>((date << 16) | time);
}

std::int32_t PackHostTime(std::time_t seconds) {
  std::tm local{};
  localtime_r(&seconds, &local);
  const int year = local.tm_year + 1900;
  // A year before 1980 packs the default DateTime, 1980-01-01 00:00:00.
  if (year < kFirstPackableYear) return PackDateTime(DateTime{});
  if (year > kLastPackableYear) return PackDateTime({kLastPackableYear, 12, 31, 23, 59, 58});
  return PackDateTime({std::uint16_t(year), std::uint16_t(local.tm_mon + 1),
                       std::uint16_t(local.tm_mday), std::uint16_t(local.tm_hour),
                       std::uint16_t(local.tm_min), std::uint16_t(local.tm_sec)});
}

}  // namespace dos
