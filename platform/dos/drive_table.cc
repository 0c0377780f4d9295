/*
 * Parses the drive table into DriveRoot entries and picks the root that holds a host path.
 * ParseDriveTable splits the text at ';' and hands each entry to ParseEntry, which checks the
 * letter=path form and resolves the path against the host. DriveOfLetter and DriveLetter convert
 * between letters and drive numbers.
 */
#include "platform/dos/drive_table.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>

namespace dos {
namespace {

std::string Quoted(std::string_view entry) {
  return "\"" + std::string(entry) + "\"";
}

std::optional<DriveRoot> ParseEntry(std::string_view entry, std::string& error) {
  // At least three characters ensure a path character follows '=', so path.front() below is valid;
  // "C=" alone is rejected.
  const int drive = entry.size() >= 3 && entry[1] == '=' ? DriveOfLetter(entry[0]) : -1;
  if (drive < 0) {
    error = "drive entry " + Quoted(entry) + " is not of the form letter=/directory";
    return std::nullopt;
  }
  const std::string path(entry.substr(2));
  if (path.front() != '/') {
    error = "drive entry " + Quoted(entry) + " does not name an absolute directory";
    return std::nullopt;
  }
  char real[PATH_MAX];
  struct stat status {};
  // realpath resolves links and "..", so two entries naming the same directory differently give
  // the same host_path; stat then confirms it is a directory.
  if (realpath(path.c_str(), real) == nullptr || stat(real, &status) != 0 ||
      !S_ISDIR(status.st_mode)) {
    error = "drive entry " + Quoted(entry) + " names no existing directory";
    return std::nullopt;
  }
  return DriveRoot{drive, real};
}

}  // namespace

int DriveOfLetter(char letter) {
  if (letter >= 'A' && letter <= 'Z') return letter - 'A';
  if (letter >= 'a' && letter <= 'z') return letter - 'a';
  return -1;
}

char DriveLetter(int drive) {
  return static_cast<char>('A' + drive);
}

std::optional<std::vector<DriveRoot>> ParseDriveTable(std::string_view table, std::string& error) {
  // An empty table maps only C to the host root.
  if (table.empty()) table = "C=/";
  std::vector<DriveRoot> roots;
  while (!table.empty()) {
    const std::size_t end = table.find(';');
    const std::string_view entry = table.substr(0, end);
    table = end == std::string_view::npos ? std::string_view() : table.substr(end + 1);
    // ";;" or a trailing ';' leaves an empty entry, which is skipped.
    if (entry.empty()) continue;
    std::optional<DriveRoot> root = ParseEntry(entry, error);
    if (!root) return std::nullopt;
    // DriveOfLetter ignores case, so "c=/;C=/tmp" is rejected as a repeated letter.
    for (const DriveRoot& other : roots) {
      if (other.drive == root->drive) {
        error = "drive entry " + Quoted(entry) + " gives a letter that was given before";
        return std::nullopt;
      }
    }
    roots.push_back(std::move(*root));
  }
  return roots;
}

std::optional<DriveRoot> DriveHolding(const std::vector<DriveRoot>& roots,
                                      std::string_view host_path) {
  std::optional<DriveRoot> best;
  for (const DriveRoot& root : roots) {
    const std::string_view prefix = root.host_path;
    // The prefix must end at a path boundary: root "/srv" holds "/srv" and "/srv/a" but not
    // "/srvx", and "/" holds every path. With C=/ and D=/srv, "/srv/a" goes to D as the longer
    // root.
    const bool holds =
        host_path.starts_with(prefix) &&
        (prefix == "/" || host_path.size() == prefix.size() || host_path[prefix.size()] == '/');
    // The deepest root wins; between equal roots, the first letter.
    if (holds && (!best || prefix.size() > best->host_path.size() ||
                  (prefix.size() == best->host_path.size() && root.drive < best->drive))) {
      best = root;
    }
  }
  return best;
}

}  // namespace dos
