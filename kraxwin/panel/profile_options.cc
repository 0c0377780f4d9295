/*
 * Translates between the options section of the profile and the panel's boxes and drives, without
 * touching any widget. LoadOptions pulls each key through the ProfileRead callback it is given,
 * and OptionsToKeep returns the ordered key and value pairs for the caller to write. The panel
 * code in BLD_MAINWINCONTROLSCLPROC does the actual profile reads and writes around these two
 * functions.
 */
#include "kraxwin/panel/profile_options.h"

namespace kraxwin {

namespace {

// Boolean values are read into room for 3 characters.
constexpr std::size_t kBooleanSize = 4;
// Room for 9 characters, so a saved "Date" is read back cut to 8 characters.
constexpr std::size_t kDateSize = 9;
// Room for 27, so "ListPartitions" is read back cut to 26 characters.
constexpr std::size_t kListPartitionsSize = 27;
// Longest "Date" value written; it matches the 26 characters ReadBoxes takes from the date field.
constexpr std::size_t kSavedDateLength = 26;

// Family A: checked unless the value is exactly "no".
bool CheckedUnlessNo(const ProfileRead& read, std::string_view key) {
  // An absent key yields the default "no" and so unchecks the box. Any other value checks it, even
  // one that only looks negative: "nope" is cut to "nop", which is not "no", so the box is
  // checked.
  return read(key, "no", kBooleanSize) != "no";
}

// Family B: checked only when the value is exactly "yes".
bool CheckedOnlyIfYes(const ProfileRead& read, std::string_view key) {
  // Absent keys and every value other than "yes" leave the box unchecked. Because the value is cut
  // to 3 characters first, "yess" reads as "yes" and checks it.
  return read(key, "no", kBooleanSize) == "yes";
}

std::string YesNo(bool checked) {
  return checked ? "yes" : "no";
}

}  // namespace

LoadedOptions LoadOptions(const ProfileRead& read, std::string_view today) {
  LoadedOptions loaded;
  OptionBoxes& boxes = loaded.boxes;
  boxes.confirm_files = CheckedUnlessNo(read, "ConfirmFiles");
  boxes.hidden_system = CheckedUnlessNo(read, "DeleteHiddenFiles");
  boxes.read_only = CheckedUnlessNo(read, "DeleteReadOnlyFiles");
  boxes.zero_fill = CheckedUnlessNo(read, "FillWithZeroes");
  boxes.older = CheckedUnlessNo(read, "Older");
  boxes.newer = CheckedUnlessNo(read, "Newer");
  boxes.date = read("Date", "", kDateSize);
  // An empty date, whether absent or saved empty, is replaced by today's date in the panel's own
  // format.
  if (boxes.date.empty()) boxes.date = today;
  boxes.according_date = CheckedUnlessNo(read, "DeleteAccordingDate");
  boxes.confirm_directories = CheckedOnlyIfYes(read, "ConfirmDirectories");
  boxes.keep_directories = CheckedOnlyIfYes(read, "KeepDirectories");
  // The default " " stands for an absent "ListPartitions"; how it maps to drives is up to
  // DrivesOfListPartitions.
  loaded.drives = DrivesOfListPartitions(read("ListPartitions", " ", kListPartitionsSize));
  boxes.across_partitions = CheckedOnlyIfYes(read, "AcrossPartitions");
  boxes.first_level = CheckedOnlyIfYes(read, "FirstLevelOnly");
  boxes.recursively = CheckedOnlyIfYes(read, "DeleteRecursively");
  return loaded;
}

std::vector<ProfileWrite> OptionsToKeep(const OptionBoxes& boxes, const SelectedDrives& drives) {
  std::vector<ProfileWrite> writes = {
      {"ConfirmFiles", YesNo(boxes.confirm_files)},
      {"DeleteHiddenFiles", YesNo(boxes.hidden_system)},
      {"FillWithZeroes", YesNo(boxes.zero_fill)},
      {"DeleteReadOnlyFiles", YesNo(boxes.read_only)},
      {"DeleteAccordingDate", YesNo(boxes.according_date)},
  };
  // Older, Newer and Date are written only while dating is on. Otherwise the profile keeps its old
  // values for them, and a later load brings them back.
  if (boxes.according_date) {
    writes.push_back({"Older", YesNo(boxes.older)});
    writes.push_back({"Newer", YesNo(boxes.newer)});
    writes.push_back({"Date", boxes.date.substr(0, kSavedDateLength)});
  }
  writes.push_back({"DeleteRecursively", YesNo(boxes.recursively)});
  // The four recursion boxes are written only under "Delete Recursively". "ListPartitions" is
  // written only when "Across Partitions" is also checked, the same case in which KEEPOPTIONS
  // refreshes the drives first.
  if (boxes.recursively) {
    writes.push_back({"ConfirmDirectories", YesNo(boxes.confirm_directories)});
    writes.push_back({"KeepDirectories", YesNo(boxes.keep_directories)});
    writes.push_back({"FirstLevelOnly", YesNo(boxes.first_level)});
    writes.push_back({"AcrossPartitions", YesNo(boxes.across_partitions)});
    if (boxes.across_partitions) writes.push_back({"ListPartitions", ListPartitionsOf(drives)});
  }
  return writes;
}

}  // namespace kraxwin
