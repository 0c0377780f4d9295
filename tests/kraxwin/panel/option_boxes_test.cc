#include "kraxwin/panel/option_boxes.h"

#include <gtest/gtest.h>

namespace kraxwin {
namespace {

TEST(EnablesOf, FollowTheParentBoxesOnly) {
  struct Case {
    bool according_date, recursively, across;
    OptionEnables expected;
  };
  const Case cases[] = {
      {false, false, false, {false, false, false}},
      {true, false, false, {true, false, false}},
      {false, true, false, {false, true, false}},
      {false, true, true, {false, true, true}},
      // Across partitions without recursion: the drive list stays disabled.
      {false, false, true, {false, false, false}},
      {true, true, true, {true, true, true}},
  };
  for (const Case& c : cases) {
    OptionBoxes boxes;
    boxes.according_date = c.according_date;
    boxes.recursively = c.recursively;
    boxes.across_partitions = c.across;
    // Dependent marks play no part.
    boxes.older = boxes.newer = boxes.first_level = true;
    EXPECT_EQ(EnablesOf(boxes), c.expected) << c.according_date << c.recursively << c.across;
  }
}

TEST(RadioRules, LeaveExactlyTheClickedButtonChecked) {
  // States right after the click; a click on an automatic radio button checks it.
  struct Case {
    const char* name;
    bool older, newer;
    bool clicked_older;
    bool expected_older, expected_newer;
  };
  const Case cases[] = {
      {"older clicked from newer", true, true, true, true, false},
      {"older clicked from nothing", true, false, true, true, false},
      {"newer clicked from older", true, true, false, false, true},
      {"newer clicked from nothing", false, true, false, false, true},
      // Both loaded checked from the profile: the first click leaves only that one.
      {"both loaded, older clicked", true, true, true, true, false},
      {"both loaded, newer clicked", true, true, false, false, true},
  };
  for (const Case& c : cases) {
    OptionBoxes boxes;
    boxes.older = c.older;
    boxes.newer = c.newer;
    if (c.clicked_older) {
      AfterOlderClicked(boxes);
    } else {
      AfterNewerClicked(boxes);
    }
    EXPECT_EQ(boxes.older, c.expected_older) << c.name;
    EXPECT_EQ(boxes.newer, c.expected_newer) << c.name;
  }
}

}  // namespace
}  // namespace kraxwin
