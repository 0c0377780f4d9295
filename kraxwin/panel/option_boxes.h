#pragma once

#include <string>

namespace kraxwin {

// The check marks of the panel's option boxes and the text of its date field: what the
// profile stores and what a run reads.
struct OptionBoxes {
  bool confirm_files = false;        // "&Confirm Files"
  bool hidden_system = false;        // "Delete Hidden && &System Files"
  bool read_only = false;            // "Delete &Read-Only Files"
  bool zero_fill = false;            // "Fill Files with &Zeroes (0's)"
  bool according_date = false;       // "D&elete According to Date"
  bool older = false;                // "O&lder Than"
  bool newer = false;                // "&Newer Than"
  bool recursively = false;          // "Delete Rec&ursively"
  bool across_partitions = false;    // "Across &Partitions  :"
  bool confirm_directories = false;  // "Confirm D&irectories"
  bool keep_directories = false;     // "&Keep Directories"
  bool first_level = false;          // "First Level Onl&y"
  std::string date;                  // the date field

  bool operator==(const OptionBoxes&) const = default;
};

// Which dependent controls are enabled. A disabled box keeps its check mark.
struct OptionEnables {
  bool date_controls = false;    // older, newer and the date field, under according_date
  bool recursion_boxes = false;  // the four directory boxes, under recursively
  bool drive_list = false;       // under recursively and across_partitions

  bool operator==(const OptionEnables&) const = default;
};

OptionEnables EnablesOf(const OptionBoxes& boxes);

// The two date radio buttons each form a group of their own; after a click on either, these
// rules leave exactly one of them checked. `boxes` holds the states right after the click.
void AfterOlderClicked(OptionBoxes& boxes);
void AfterNewerClicked(OptionBoxes& boxes);

}  // namespace kraxwin
