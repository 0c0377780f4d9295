/*
 * Appends each part in order to one new string; no parts give an empty string.
 */
#include "krax/text.h"

namespace krax {

std::string Concat(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (const std::string_view part : parts)
    text += part;
  return text;
}

}  // namespace krax
