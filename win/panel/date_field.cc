#include "win/panel/date_field.h"

#include <cstdio>

namespace kraxwin {

namespace {

// The number in the two characters from 1-based `position`: leading blanks, a sign, digits
// up to the first other character; none reads as 0.
int NumberAt(std::string_view text, std::size_t position) {
  if (position > text.size()) return 0;
  std::string_view piece = text.substr(position - 1, 2);
  std::size_t at = 0;
  while (at < piece.size() && piece[at] == ' ')
    ++at;
  int sign = 1;
  if (at < piece.size() && (piece[at] == '-' || piece[at] == '+')) {
    if (piece[at] == '-') sign = -1;
    ++at;
  }
  int value = 0;
  while (at < piece.size() && piece[at] >= '0' && piece[at] <= '9') {
    value = value * 10 + (piece[at] - '0');
    ++at;
  }
  return sign * value;
}

}  // namespace

std::string DateText(int year, int month, int day, const DateOrder& order) {
  int first = order.english ? month : day;
  int second = order.english ? day : month;
  char text[32];
  std::snprintf(text, sizeof text, "%02d%c%02d%c%d", first, order.separator, second,
                order.separator, year % 100);
  return text;
}

bool IsDateAcceptable(std::string_view text, bool english) {
  text = text.substr(0, 8);
  int month = NumberAt(text, english ? 1 : 4);
  int day = NumberAt(text, english ? 4 : 1);
  return day >= 1 && day <= 31 && month >= 1 && month <= 12;
}

}  // namespace kraxwin
