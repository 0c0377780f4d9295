/*
 * Formats a date from its parts with snprintf: month-first with "/" turns 1992-05-03 into
 * 05/03/92, and day-first with "." turns 2005-03-05 into 05.03.5.
 */
#include "kraxwin/panel/date_text.h"

#include <cstdio>

namespace kraxwin {

std::string DateText(int year, int month, int day, const DateOrder& order) {
  int first = order.month_first ? month : day;
  int second = order.month_first ? day : month;
  char text[32];
  std::snprintf(text, sizeof text, "%02d%s%02d%s%d", first, order.separator.c_str(), second,
                order.separator.c_str(), year % 100);
  return text;
}

}  // namespace kraxwin
