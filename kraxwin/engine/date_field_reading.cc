#include "kraxwin/engine/date_field_reading.h"

#include <string>

#include "kraxwin/engine/text_pieces.h"
#include "platform/dos/date_fields.h"

namespace kraxwin {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// A piece of two characters read as a decimal number, as the C library's atoi reads it.
int PieceValue(std::string_view text, std::size_t position) {
  const std::string piece = EXTRAIRECHAINE(text, position, 2);
  std::size_t at = piece.find_first_not_of(" \t\n\v\f\r");
  if (at == std::string::npos) return 0;
  const bool negative = piece[at] == '-';
  if (piece[at] == '-' || piece[at] == '+') ++at;
  int value = 0;
  for (; at < piece.size() && IsDigit(piece[at]); ++at)
    value = value * 10 + (piece[at] - '0');
  return negative ? -value : value;
}

}  // namespace

std::optional<dos::DateTime> ReadDateField(std::string_view text, bool month_first) {
  return dos::DateOfFields(PieceValue(text, 1), PieceValue(text, 4), PieceValue(text, 7),
                           month_first);
}

}  // namespace kraxwin
