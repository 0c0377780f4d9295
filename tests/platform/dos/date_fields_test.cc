#include "platform/dos/date_fields.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace dos {
namespace {

// The fields as krax reads them from an option's date (MMDDYY, DDMMYYYY) and kraxwin from its
// date field (12/31/94, 05.03.5, a sign read with the number).
struct FieldsCase {
  int first;
  int second;
  int year;
  bool month_first;
  std::optional<DateTime> expected;  // empty: refused
};

TEST(DateOfFields, OrderYearWindowAndRanges) {
  const FieldsCase cases[] = {
      // Month first or day first.
      {12, 31, 94, true, DateTime{1994, 12, 31}},
      {31, 12, 94, false, DateTime{1994, 12, 31}},
      {12, 31, 91, false, std::nullopt},  // month 31 when the day comes first
      // The two-digit window, and four digits as they stand.
      {1, 1, 0, true, DateTime{2000, 1, 1}},  // also a year field with no digit
      {1, 1, 79, true, DateTime{2079, 1, 1}},
      {1, 1, 80, true, DateTime{1980, 1, 1}},
      {1, 1, 99, true, DateTime{1999, 1, 1}},
      {5, 3, 5, false, DateTime{2005, 3, 5}},    // a one-digit year
      {1, 1, -9, true, DateTime{1991, 1, 1}},    // a sign read with the year
      {1, 1, 1980, true, DateTime{1980, 1, 1}},  // the first year a DOS date holds
      {1, 1, 1979, true, std::nullopt},
      {12, 31, 2107, true, DateTime{2107, 12, 31}},  // and the last
      {1, 1, 2108, true, std::nullopt},
      {1, 1, 100, true, std::nullopt},
      // Day 1-31 and month 1-12, the day not tested against the month.
      {2, 31, 91, true, DateTime{1991, 2, 31}},
      {31, 2, 95, false, DateTime{1995, 2, 31}},
      {13, 1, 95, true, std::nullopt},
      {0, 1, 91, true, std::nullopt},
      {1, 0, 91, true, std::nullopt},
      {32, 12, 91, false, std::nullopt},
      {0, 12, 91, false, std::nullopt},
      {-1, 12, 91, false, std::nullopt},
  };
  for (const FieldsCase& test : cases) {
    SCOPED_TRACE(std::to_string(test.first) + " " + std::to_string(test.second) + " " +
                 std::to_string(test.year) + (test.month_first ? " month first" : " day first"));
    EXPECT_EQ(DateOfFields(test.first, test.second, test.year, test.month_first), test.expected);
  }
}

}  // namespace
}  // namespace dos
