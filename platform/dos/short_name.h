#pragma once

#include <string>
#include <string_view>

namespace dos {

// ASCII letters a-z upper-cased; every other byte kept.
std::string UpperAscii(std::string_view text);

// Whether an upper-cased name is a legal 8.3 name: ASCII, no character DOS refuses, at most
// one dot and not at the start or the end, base 1-8 and extension 0-3 characters.
bool IsShortName(std::string_view upper);

// The parts an alias is made of: leading dots and blanks dropped, refused characters turned
// into '_', upper-cased; the extension is what follows the last dot, cut to 3 characters.
struct AliasStem {
  std::string base;
  std::string extension;
};
AliasStem MakeAliasStem(std::string_view host_name);

// "BASE~N.EXT" with the base cut so that the name part keeps 8 characters; empty when the
// number alone is too long for it.
std::string FormatAlias(const AliasStem& stem, unsigned number);

}  // namespace dos
