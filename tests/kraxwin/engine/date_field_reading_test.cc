#include "kraxwin/engine/date_field_reading.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "kraxwin/engine/text_pieces.h"

namespace kraxwin {
namespace {

struct DateCase {
  const char* text;
  bool month_first;
  std::optional<dos::DateTime> expected;  // empty: refused
};

// How the field is cut into pieces and read; the order, the year window and the ranges are
// dos::DateOfFields's.
TEST(ReadDateField, PositionsOrderYearWindowAndRange) {
  const DateCase cases[] = {
      {"12/31/94", true, dos::DateTime{1994, 12, 31}},
      {"31/12/94", false, dos::DateTime{1994, 12, 31}},
      {"01/01/79", true, dos::DateTime{2079, 1, 1}},
      {"01/01/", true, dos::DateTime{2000, 1, 1}},      // no year reads as 0
      {"05.03.5", false, dos::DateTime{2005, 3, 5}},    // a one-digit year
      {"05x12x92", false, dos::DateTime{1992, 12, 5}},  // the separators are never looked at
      {" 5. 3.92", false, dos::DateTime{1992, 3, 5}},   // leading blanks
      {"1.2.91", false, std::nullopt},                  // "1." and ".9": day 1, month 0
      {"-1.12.91", false, std::nullopt},
      {"", true, std::nullopt},
  };
  for (const DateCase& test : cases) {
    SCOPED_TRACE(std::string(test.text) + (test.month_first ? " month first" : " day first"));
    EXPECT_EQ(ReadDateField(test.text, test.month_first), test.expected);
  }
}

TEST(TextPieces, ExtractAndBlank) {
  EXPECT_EQ(EXTRAIRECHAINE("12/31/94", 4, 2), "31");
  EXPECT_EQ(EXTRAIRECHAINE("12/31/9", 7, 2), "9");
  EXPECT_EQ(EXTRAIRECHAINE("12/31", 7, 2), "");
  EXPECT_EQ(EXTRAIRECHAINE(std::string(300, 'x'), 1, 300).size(), 254u);
  EXPECT_TRUE(CHAINEVIDE(""));
  EXPECT_TRUE(CHAINEVIDE("   "));
  EXPECT_FALSE(CHAINEVIDE(" \\ "));
}

}  // namespace
}  // namespace kraxwin
