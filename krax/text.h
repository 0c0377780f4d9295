#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace krax {

// The texts one after the other.
std::string Concat(std::initializer_list<std::string_view> parts);

// Whether the character ends a word of the command line or of a list-file line.
inline bool IsBlankOrControl(char c) {
  return static_cast<unsigned char>(c) <= ' ';
}

}  // namespace krax
