#include "platform/win/directory_listing.h"

#include <cctype>
#include <vector>

#include "platform/dos/drive_directory.h"
#include "platform/dos/drive_table.h"
#include "platform/dos/file_spec.h"
#include "platform/dos/file_system.h"
#include "platform/dos/short_name.h"
#include "platform/win/dialog.h"

namespace win {
namespace {

// Splits "C:\DIR\*.*" into the directory to enter ("C:\DIR", "C:", "\" or empty) and the
// name pattern ("*.*" when none is given).
std::pair<std::string, std::string> SplitPattern(std::string_view pattern) {
  const dos::FileSpec spec = dos::SplitSpecification(pattern);
  std::string directory = spec.DriveAndDirectory();
  if (spec.directory.size() > 1 && spec.directory.back() == '\\') directory.pop_back();
  const std::string name = spec.Mask();
  return {directory, name.empty() ? "*.*" : name};
}

// An empty directory part stays where the listing is.
bool Enter(dos::FileSystem& file_system, const std::string& directory) {
  return directory.empty() || !dos::Failed(dos::ChangeDriveAndDirectory(file_system, directory));
}

// What a listed entry stands for when its host name is more than its 8.3 name in other letter
// case: its host name, as the list's tooltip and accessible description; empty otherwise.
std::string EntryNote(const dos::FindRecord& record) {
  return dos::ShowsHostName(record.name, record.host_name) ? dos::ShownHostName(record.host_name)
                                                           : std::string();
}

// The list's lines, and the notes that go with them (none when no line has one).
struct ListedEntries {
  std::vector<std::string> lines;
  std::vector<std::string> notes;

  void Add(std::string line, std::string note = {}) {
    if (!note.empty()) notes.resize(lines.size());
    lines.push_back(std::move(line));
    if (!notes.empty()) notes.push_back(std::move(note));
  }
};

// The files and subdirectories of the listing's directory that `mask` asks for.
void AddFilesAndDirectories(dos::FileSystem& file_system, const std::string& name,
                            std::uint16_t mask, ListedEntries& entries) {
  const bool files = !(mask & ddl::kExclusive);
  const bool directories = mask & ddl::kDirectory;
  if (!files && !directories) return;
  const std::uint8_t search = static_cast<std::uint8_t>((mask & (ddl::kHidden | ddl::kSystem)) |
                                                        (directories ? dos::attr::kDirectory : 0));
  dos::FindRecord record;
  // An entry whose status cannot be read is left out of a list to pick from.
  for (dos::Error error = file_system.FindFirst(name, search, record);
       !dos::Failed(error) || error == dos::Error::ReadFault;
       error = file_system.FindNext(record)) {
    if (error == dos::Error::ReadFault) continue;
    if (record.attrib & dos::attr::kDirectory) {
      if (directories && record.name != ".")
        entries.Add("[" + record.name + "]", EntryNote(record));
    } else if (files && (record.attrib & dos::attr::kSpecial & ~mask) == 0) {
      entries.Add(record.name, EntryNote(record));
    }
  }
}

ListedEntries Entries(dos::FileSystem& file_system, const std::string& name, std::uint16_t mask) {
  ListedEntries entries;
  AddFilesAndDirectories(file_system, name, mask, entries);
  if (mask & ddl::kDrives) {
    for (int drive = 0; drive < dos::kDriveCount; ++drive) {
      if (file_system.DriveExists(drive)) entries.Add(std::string("[-") + char('a' + drive) + "-]");
    }
  }
  return entries;
}

}  // namespace

bool DlgDirList(Dialog& dialog, dos::FileSystem& file_system, std::string_view pattern, int list_id,
                int path_id, std::uint16_t mask) {
  const auto [directory, name] = SplitPattern(pattern);
  if (!Enter(file_system, directory)) return false;
  dialog.ListReset(list_id);
  const ListedEntries entries = Entries(file_system, name, mask);
  dialog.ListAddMany(list_id, entries.lines, entries.notes);
  if (path_id != 0) dialog.SetItemText(path_id, file_system.CurrentDirectory());
  return true;
}

bool DlgDirSelect(const Dialog& dialog, int list_id, std::string& answer) {
  answer.clear();
  const std::vector<int> selected = dialog.ListSelectedItems(list_id);
  if (selected.empty()) return false;
  const std::string line = dialog.ListText(list_id, selected.front());
  if (line.size() < 3 || line.front() != '[' || line.back() != ']') {
    answer = line;
    return false;
  }
  if (line.size() == 5 && line[1] == '-' && line[3] == '-') {
    answer =
        std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(line[2])))) + ":";
  } else {
    answer = line.substr(1, line.size() - 2) + "\\";
  }
  return true;
}

}  // namespace win
