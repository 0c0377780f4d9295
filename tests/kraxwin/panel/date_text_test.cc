#include "kraxwin/panel/date_text.h"

#include <gtest/gtest.h>

namespace kraxwin {
namespace {

TEST(DateText, WrittenInTheInternationalOrder) {
  struct Case {
    int year, month, day;
    DateOrder order;
    const char* expected;
  };
  const Case cases[] = {
      {1992, 3, 5, {false, "/"}, "05/03/92"},
      {1992, 3, 5, {true, "/"}, "03/05/92"},
      // Below 10 the year has one digit.
      {2005, 3, 5, {false, "."}, "05.03.5"},
      {2000, 12, 31, {true, "-"}, "12-31-0"},
      {2026, 12, 12, {true, "."}, "12.12.26"},
      // An empty sDate leaves the numbers side by side.
      {1992, 3, 5, {true, ""}, "030592"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DateText(c.year, c.month, c.day, c.order), c.expected) << c.expected;
  }
}

}  // namespace
}  // namespace kraxwin
