/*
 * Converts between three forms: the drive list's entries, the set of marked drives and the
 * profile's ListPartitions letters. Entry 0 is always the all-drives entry, so every lookup starts
 * at index 1. A drive set read from the profile selects entries, and a selection becomes a drive
 * set again, written back as letters.
 */
#include "kraxwin/panel/drive_list.h"

#include "platform/dos/drive_table.h"

namespace kraxwin {

namespace {

// The drive index of an entry such as "[-c-]" (its third character), -1 for anything else.
int DriveOfEntry(std::string_view entry) {
  return entry.size() < 3 ? -1 : dos::DriveOfLetter(entry[2]);
}

}  // namespace

std::vector<int> EntriesToSelect(const std::vector<std::string>& entries,
                                 const SelectedDrives& drives) {
  std::vector<int> indexes;
  // Starting at 1 keeps "[All]" from ever being selected from a drive set.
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
  // Since indexes ascend, "[All]" can only be the first one. When present it marks every drive
  // entry, whatever else is selected.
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
    // Only capitals count: "CAz" marks A and C and ignores the z.
    if (letter >= 'A' && letter <= 'Z') drives[letter - 'A'] = true;
  }
  return drives;
}

std::string ListPartitionsOf(const SelectedDrives& drives) {
  std::string letters;
  for (int drive = 0; drive < static_cast<int>(drives.size()); ++drive) {
    // Walking indexes from A upward gives the alphabetical order the profile stores.
    if (drives[drive]) letters += dos::DriveLetter(drive);
  }
  return letters;
}

}  // namespace kraxwin
