/*
 * Tests how the drive list box maps to a set of marked drives. Selected rows are read into drives,
 * marked drives are turned back into rows to select, and a ListPartitions string is parsed into
 * drives and written back out. A selected "[All]" row stands for every drive that is listed.
 */
#include "kraxwin/panel/drive_list.h"

#include <gtest/gtest.h>

namespace kraxwin {
namespace {

// Row 0 is "[All]" and rows 1 to 4 hold drives a, c, d and f, so the row numbers in the cases
// below index this order.
const std::vector<std::string> kList = {"[All]", "[-a-]", "[-c-]", "[-d-]", "[-f-]"};

// Parses letters with the same function the ListPartitions test checks, so "CF" marks C and F.
SelectedDrives Drives(std::string_view letters) {
  return DrivesOfListPartitions(letters);
}

TEST(DrivesOfSelection, ReadsTheThirdCharacterOfEachSelectedEntry) {
  struct Case {
    const char* name;
    std::vector<int> selected;
    const char* expected;
  };
  // Row 0 yields every listed drive, ACDF, with A taken from "[-a-]". Adding row 3 to it changes
  // nothing.
  const Case cases[] = {
      {"nothing selected", {}, ""},
      {"two drives", {2, 4}, "CF"},
      {"[All] marks every drive listed", {0}, "ACDF"},
      {"[All] with some drives", {0, 3}, "ACDF"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ListPartitionsOf(DrivesOfSelection(kList, c.selected)), c.expected) << c.name;
  }
}

TEST(EntriesToSelect, SelectsMarkedDrivesButNeverAll) {
  EXPECT_EQ(EntriesToSelect(kList, Drives("CF")), (std::vector<int>{2, 4}));
  EXPECT_EQ(EntriesToSelect(kList, Drives("")), std::vector<int>{});
  // After "[All]" was taken, a refill shows every drive selected and "[All]" not.
  EXPECT_EQ(EntriesToSelect(kList, DrivesOfSelection(kList, {0})), (std::vector<int>{1, 2, 3, 4}));
  // A marked drive that is not listed selects nothing.
  EXPECT_EQ(EntriesToSelect(kList, Drives("Z")), std::vector<int>{});
}

TEST(ListPartitions, OnlyCapitalLettersMarkDrives) {
  struct Case {
    const char* value;
    const char* expected;
  };
  // Lowercase letters, blanks and separators mark nothing. The result comes out in alphabetical
  // order with duplicates merged: "D,C;Z1" gives CDZ and "DCD" gives CD.
  const Case cases[] = {
      {"CD", "CD"}, {"cd", ""}, {"", ""}, {" ", ""}, {"D,C;Z1", "CDZ"}, {"DCD", "CD"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ListPartitionsOf(DrivesOfListPartitions(c.value)), c.expected) << c.value;
  }
}

}  // namespace
}  // namespace kraxwin
