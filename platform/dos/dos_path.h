#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dos {

// A DOS path split into its parts: "C:\DIR\SUB" gives drive 2, absolute, {"DIR", "SUB"}.
struct DosPath {
  int drive = -1;  // -1 when no drive letter was given
  bool absolute = false;
  std::vector<std::string> parts;  // names, "." and ".." as given
};

// Nullopt when the path has an empty name between two backslashes. A final backslash is
// allowed.
std::optional<DosPath> ParseDosPath(std::string_view path);

// Splits off the last name: "A\B\C.TXT" gives the directory "A\B" and the name "C.TXT".
// Nullopt when there is no last name, or it is "." or "..".
std::optional<std::pair<DosPath, std::string>> ParseEntryPath(std::string_view path);

}  // namespace dos
