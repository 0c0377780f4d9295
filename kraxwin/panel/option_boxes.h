#pragma once

#include <string>

namespace kraxwin {

// The check marks of the panel's option boxes and the text of its date field: what the
// profile stores and what a run reads.
struct OptionBoxes {
  bool confirm_files = false;        // 10009 "&Confirm Files"
  bool hidden_system = false;        // 10010 "Delete Hidden && &System Files"
  bool read_only = false;            // 10011 "Delete &Read-Only Files"
  bool zero_fill = false;            // 10012 "Fill Files with &Zeroes (0's)"
  bool according_date = false;       // 10013 "D&elete According to Date"
  bool older = false;                // 10014 "O&lder Than"
  bool newer = false;                // 10015 "&Newer Than"
  bool recursively = false;          // 10016 "Delete Rec&ursively"
  bool across_partitions = false;    // 10019 "Across &Partitions  :"
  bool confirm_directories = false;  // 10018 "Confirm D&irectories"
  bool keep_directories = false;     // 10017 "&Keep Directories"
  bool first_level = false;          // 10020 "First Level Onl&y"
  std::string date;                  // 10021, the date field

  bool operator==(const OptionBoxes&) const = default;
};

// Which dependent controls are enabled. A disabled box keeps its check mark.
struct OptionEnables {
  bool date_controls = false;    // 10014, 10015 and the date field, under 10013
  bool recursion_boxes = false;  // 10019, 10018, 10017 and 10020, under 10016
  bool drive_list = false;       // 10034, under 10016 and 10019

  bool operator==(const OptionEnables&) const = default;
};

OptionEnables EnablesOf(const OptionBoxes& boxes);

// The two date radio buttons each form a group of their own; after a click on either, these
// rules leave exactly one of them checked. `boxes` holds the states right after the click.
void AfterOlderClicked(OptionBoxes& boxes);
void AfterNewerClicked(OptionBoxes& boxes);

}  // namespace kraxwin
