#include "krax/date_limits.h"

#include "platform/dos/date_fields.h"

namespace krax {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The run of digits that begins at the field's first digit, within the field: "07" gives 7,
// "1X" gives 1, "X1" gives 1. Empty when the field holds no digit.
std::optional<int> FieldValue(std::string_view field) {
  std::size_t at = 0;
  while (at < field.size() && !IsDigit(field[at]))
    ++at;
  if (at == field.size()) return std::nullopt;
  int value = 0;
  for (; at < field.size() && IsDigit(field[at]); ++at)
    value = value * 10 + (field[at] - '0');
  return value;
}

}  // namespace

std::optional<dos::DateTime> ReadDate(std::string_view parameter, bool english) {
  if (parameter.size() != 6 && parameter.size() != 8) return std::nullopt;
  const std::optional<int> first = FieldValue(parameter.substr(0, 2));
  const std::optional<int> second = FieldValue(parameter.substr(2, 2));
  const std::optional<int> year_field = FieldValue(parameter.substr(4, 4));
  if (!first || !second || !year_field) return std::nullopt;
  return dos::DateOfFields(*first, *second, *year_field, english);
}

}  // namespace krax
