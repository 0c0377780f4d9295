#include "krax/date_limits.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace krax {
namespace {

struct DateCase {
  const char* parameter;
  bool english;
  std::optional<dos::DateTime> expected;  // empty: refused
};

// How the parameter is cut into fields and read; the order, the year window and the ranges are
// dos::DateOfFields's.
TEST(ReadDate, FieldsOrderYearsAndBounds) {
  const DateCase cases[] = {
      {"123191", true, dos::DateTime{1991, 12, 31}},
      {"123191", false, std::nullopt},  // month 31 in French
      {"311291", false, dos::DateTime{1991, 12, 31}},
      {"31121991", false, dos::DateTime{1991, 12, 31}},
      {"31129", false, std::nullopt},  // five characters
      {"3112199", false, std::nullopt},
      {"010100", true, dos::DateTime{2000, 1, 1}},
      {"01010079", true, dos::DateTime{2079, 1, 1}},  // the digits' value, then the century rule
      {"1X0191", true, dos::DateTime{1991, 1, 1}},    // a field's run of digits: 1X gives 1
      {"X10191", true, dos::DateTime{1991, 1, 1}},    // and X1 gives 1
      {"XX0191", true, std::nullopt},                 // no digit in the field
      {"0101XX", true, std::nullopt},                 // no digit in the year
      {"01011979", true, std::nullopt},               // a year a DOS date cannot hold
  };
  for (const DateCase& test : cases) {
    SCOPED_TRACE(std::string(test.parameter) + (test.english ? " English" : " French"));
    EXPECT_EQ(ReadDate(test.parameter, test.english), test.expected);
  }
}

}  // namespace
}  // namespace krax
