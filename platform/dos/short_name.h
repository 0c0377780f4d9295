#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dos {

// ASCII letters a-z upper-cased; every other byte kept.
std::string UpperAscii(std::string_view text);

// Whether an upper-cased name is a legal 8.3 name: ASCII, no character DOS refuses, at most
// one dot and not at the start or the end, base 1-8 and extension 0-3 characters.
bool IsShortName(std::string_view upper);

// The alias of a host name at one attempt (`salt` 0, then 1, 2... when an earlier one is
// contested): the first two characters of the name, `~`, five characters from a hash of the
// whole host name and the salt, then the first three characters after the last dot. Leading
// dots and blanks are dropped and refused characters become '_'. A function of the host name
// alone, so it is the same from run to run whatever else the directory holds.
std::string HashAlias(std::string_view host_name, unsigned salt);

// A 64-bit hash of a text, the same on every run and every host.
std::uint64_t StableHash(std::string_view text, std::uint64_t seed = 0);

}  // namespace dos
