#include "kraxwin/panel/drive_list.h"

namespace kraxwin {

namespace {

// The drive index of an entry such as "[-c-]" (its third character), -1 for anything else.
int DriveOfEntry(std::string_view entry) {
  if (entry.size() < 3) return -1;
  char letter = entry[2];
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  if (letter < 'A' || letter > 'Z') return -1;
  return letter - 'A';
}

}  // namespace

std::vector<int> EntriesToSelect(const std::vector<std::string>& entries,
                                 const SelectedDrives& drives) {
  std::vector<int> indexes;
  for (int index = 1; index < static_cast<int>(entries.size()); ++index) {
    int drive = DriveOfEntry(entries[index]);
    if (drive >= 0 && drives[drive]) indexes.push_back(index);
  }
  return indexes;
}

SelectedDrives DrivesOfSelection(const std::vector<std::string>& entries,
                                 const std::vector<int>& selected) {
  SelectedDrives drives{};
  auto mark = [&](int index) {
    if (index <= 0 || index >= static_cast<int>(entries.size())) return;
    int drive = DriveOfEntry(entries[index]);
    if (drive >= 0) drives[drive] = true;
  };
  if (!selected.empty() && selected.front() == 0) {
    for (int index = 1; index < static_cast<int>(entries.size()); ++index)
      mark(index);
  } else {
    for (int index : selected)
      mark(index);
  }
  return drives;
}

SelectedDrives DrivesOfListPartitions(std::string_view value) {
  SelectedDrives drives{};
  for (char letter : value) {
    if (letter >= 'A' && letter <= 'Z') drives[letter - 'A'] = true;
  }
  return drives;
}

std::string ListPartitionsOf(const SelectedDrives& drives) {
  std::string letters;
  for (int drive = 0; drive < static_cast<int>(drives.size()); ++drive) {
    if (drives[drive]) letters += static_cast<char>('A' + drive);
  }
  return letters;
}

}  // namespace kraxwin
