#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dos {

inline constexpr int kDriveCount = 26;

// The drive a letter names, in either case: 0 for A to 25 for Z; -1 for any other character.
int DriveOfLetter(char letter);
// The upper-case letter of drive 0 (A) to 25 (Z).
char DriveLetter(int drive);

// One drive letter mapped to a host directory, resolved to its real path.
struct DriveRoot {
  int drive = 0;  // 0 = A
  std::string host_path;
};

// Parses a drive table such as "C=/;D=/media/usb": letter (either case), '=', an absolute path
// of an existing directory; entries separated by ';' (empty ones are skipped). An empty text
// gives "C=/". Nullopt, with `error` naming the faulty entry, when the table is unusable.
std::optional<std::vector<DriveRoot>> ParseDriveTable(std::string_view table, std::string& error);

// The drive whose root holds `host_path` most closely (a real path), or nullopt.
std::optional<DriveRoot> DriveHolding(const std::vector<DriveRoot>& roots,
                                      std::string_view host_path);

}  // namespace dos
