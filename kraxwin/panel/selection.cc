/*
 * Builds the comma-ended entries that the panel appends to the selection line, in upper case, and
 * refuses an entry already present in the selection.
 */
#include "kraxwin/panel/selection.h"

#include "platform/deletion/path_line.h"
#include "platform/dos/short_name.h"

namespace kraxwin {

std::optional<std::string> DirectoryEntry(std::string_view current_path, std::string_view answer,
                                          bool recursively) {
  if (answer == "..\\") return std::nullopt;
  std::string entry;
  // An answer whose second character is ':' names a drive, such as "D:", and covers that whole
  // drive.
  if (answer.size() >= 2 && answer[1] == ':') {
    entry = std::string(answer) + "\\*.*";
  } else {
    entry = deletion::PathLine(current_path, answer);
    if (recursively) {
      // Drops the last character of the path, the trailing backslash, so the entry names the
      // directory itself: C:\WORK\SUB.
      entry.pop_back();
    } else {
      entry += "*.*";
    }
  }
  return dos::UpperAscii(entry + ',');
}

std::string FileEntry(std::string_view current_path, std::string_view name) {
  return dos::UpperAscii(deletion::PathLine(current_path, name) + ',');
}

AddOutcome AddBelow(std::string& selection, std::string_view entry) {
  if (selection.find(entry) != std::string::npos) return AddOutcome::AlreadySelected;
  selection += entry;
  return AddOutcome::Added;
}

}  // namespace kraxwin
