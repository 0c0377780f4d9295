/*
 * Splits the text of a DOS path into its drive, whether it is absolute, and its names.
 */
#include "platform/dos/dos_path.h"

#include "platform/dos/drive_table.h"

namespace dos {

std::optional<DosPath> ParseDosPath(std::string_view path) {
  DosPath result;
  // A "C:" prefix picks the drive; a character that is not a letter there fails the whole parse.
  if (path.size() >= 2 && path[1] == ':') {
    result.drive = DriveOfLetter(path[0]);
    if (result.drive < 0) return std::nullopt;
    path.remove_prefix(2);
  }
  if (path.starts_with('\\')) {
    result.absolute = true;
    path.remove_prefix(1);
  }
  while (!path.empty()) {
    const std::size_t end = path.find('\\');
    const std::string_view part = path.substr(0, end);
    // "A\\B" fails here; "A\" does not, since after "A" the rest is empty and the loop ends.
    if (part.empty()) return std::nullopt;
    result.parts.emplace_back(part);
    path = end == std::string_view::npos ? std::string_view() : path.substr(end + 1);
  }
  return result;
}

std::optional<std::pair<DosPath, std::string>> ParseEntryPath(std::string_view path) {
  // Checked before parsing because ParseDosPath accepts a final backslash and would drop it.
  if (path.ends_with('\\')) return std::nullopt;
  std::optional<DosPath> parsed = ParseDosPath(path);
  if (!parsed || parsed->parts.empty()) return std::nullopt;
  std::string name = std::move(parsed->parts.back());
  parsed->parts.pop_back();
  if (name == "." || name == "..") return std::nullopt;
  return std::make_pair(std::move(*parsed), std::move(name));
}

}  // namespace dos
