#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace dos {

// An 8.3 name in a fixed field of 12 characters, NUL after its end; all NUL when empty. Fields
// compare in the order of the names they hold.
struct ShortName {
  std::array<char, 12> chars{};

  std::string_view view() const;
  bool empty() const { return chars[0] == '\0'; }
  auto operator<=>(const ShortName&) const = default;
};

// ASCII letters a-z upper-cased; every other byte kept.
std::string UpperAscii(std::string_view text);

// Whether an upper-cased name is a legal 8.3 name: ASCII, no character DOS refuses, at most
// one dot and not at the start or the end, base 1-8 and extension 0-3 characters.
bool IsShortName(std::string_view upper);

// `name` upper-cased when that is a legal 8.3 name.
bool UpperShortName(std::string_view name, ShortName& upper);

// The alias of a host name: the first two characters of the name, `~`, five characters from a
// hash of the whole host name, then the first three characters after the last dot. Leading
// dots and blanks are dropped and refused characters become '_'. A function of the host name
// alone, so it is the same from run to run whatever else the directory holds.
ShortName HashAliasName(std::string_view host_name);
std::string HashAlias(std::string_view host_name);

// The 8.3 name DOS shows for a host name: the name itself upper-cased when that is a legal 8.3
// name (README.TXT, readme.txt as README.TXT), else its hash alias.
ShortName ShortNameOf(std::string_view host_name);

// Whether a line naming an entry shows its host name too: when that is more than its 8.3 name in
// other letter case (report_2021.txt for RE~3NS0U.TXT, but not readme.txt for README.TXT).
bool ShowsHostName(std::string_view dos_name, std::string_view host_name);

// A host name made safe to show on one line: valid UTF-8 stays as it is; control characters,
// bytes that are not UTF-8 and the backslash are written as \xNN (\x5C for the backslash).
std::string ShownHostName(std::string_view host_name);

}  // namespace dos
