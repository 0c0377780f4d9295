/*
 * One-based substring and blank-test helpers; only ' ' counts as blank, so a tab makes a text
 * non-empty.
 */
#include "kraxwin/engine/text_pieces.h"

#include <algorithm>

namespace kraxwin {

namespace {
constexpr std::size_t kLongestPiece = 254;
}  // namespace

std::string EXTRAIRECHAINE(std::string_view text, std::size_t position, std::size_t length) {
  // For example ("ABCDE", 4, 9) gives "DE".
  if (position == 0 || position > text.size()) return {};
  return std::string(text.substr(position - 1, std::min(length, kLongestPiece)));
}

bool CHAINEVIDE(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace kraxwin
