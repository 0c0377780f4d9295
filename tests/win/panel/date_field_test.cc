/*
 * Checks date formatting and date validation against tables of cases, each failure naming its
 * case.
 */
#include "win/panel/date_field.h"

#include <gtest/gtest.h>

namespace kraxwin {
namespace {

TEST(DateText, WrittenInTheInternationalOrder) {
  struct Case {
    int year, month, day;
    DateOrder order;
    const char* expected;
  };
  // The year is printed as year % 100 with no padding, so 2005 gives 5 and 2000 gives 0, while day
  // and month keep two digits.
  const Case cases[] = {
      {1992, 3, 5, {false, '/'}, "05/03/92"},
      {1992, 3, 5, {true, '/'}, "03/05/92"},
      // Below 10 the year has one digit.
      {2005, 3, 5, {false, '.'}, "05.03.5"},
      {2000, 12, 31, {true, '-'}, "12-31-0"},
      {2026, 12, 12, {true, '.'}, "12.12.26"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DateText(c.year, c.month, c.day, c.order), c.expected) << c.expected;
  }
}

TEST(IsDateAcceptable, ChecksDayAndMonthAtTheirPositions) {
  struct Case {
    const char* text;
    bool english;
    bool expected;
  };
  // Day and month are two-character numbers at positions 1 and 4, swapped when the month comes
  // first. So "1.2.91" reads day 1 from "1." but month 0 from ".9" and fails, "01" has no position
  // 4, and 31 February passes.
  const Case cases[] = {
      {"31.12.91", false, true},
      {"32.12.91", false, false},
      {"00.12.91", false, false},
      {"12.13.91", false, false},
      {"1.2.91", false, false},
      {"12.31.91", true, true},
      {"31.12.91", true, false},
      {"05.03.5", false, true},
      {"05.03.", false, true},
      // The separators are never looked at, nor the year.
      {"01x01yZZ", true, true},
      {"01", true, false},
      {"", false, false},
      {" 1/ 2/91", true, true},
      {"-1/02/91", true, false},
      {"31/02/95", false, true},
      // Only the first 8 characters count.
      {"01/01/91/99/99", true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsDateAcceptable(c.text, c.english), c.expected)
        << c.text << (c.english ? " month first" : " day first");
  }
}

}  // namespace
}  // namespace kraxwin
