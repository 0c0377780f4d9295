#include "platform/deletion/date_bounds.h"

#include <gtest/gtest.h>

namespace deletion {
namespace {

TEST(DateBounds, OlderAtMidnightNewerAtTheDaysLastStamp) {
  const dos::DateTime day{1991, 12, 31};
  EXPECT_EQ(OlderBoundOf(day), dos::PackDateTime({1991, 12, 31, 0, 0, 0}));
  EXPECT_EQ(NewerBoundOf(day), dos::PackDateTime({1991, 12, 31, 23, 59, 58}));
  // (1991 - 1980) * 512 + 12 * 32 + 31 in the high word; 23:59:58 in the low one.
  EXPECT_EQ(NewerBoundOf(day), (5632 + 384 + 31) * 65536 + 23 * 2048 + 59 * 32 + 29);
  // Years past 2043 set the sign bit: the bounds stay whole signed numbers.
  EXPECT_LT(OlderBoundOf({2100, 1, 1}), 0);
}

TEST(DateBounds, TheDayItselfIsNeverTakenAndYearsPast2043ComeLast) {
  // Each bound leaves out the day itself: the older bound admits only stamps before that day's
  // midnight, and the newer bound only stamps after its last stamp, 23:59:58.
  const std::int32_t day = dos::PackDateTime({1991, 12, 31, 8, 0, 0});
  const std::int32_t eve = dos::PackDateTime({1991, 12, 30, 23, 59, 58});
  const std::int32_t next = dos::PackDateTime({1992, 1, 1, 0, 0, 0});
  const std::int32_t late = dos::PackDateTime({2050, 6, 1, 12, 0, 0});
  const std::int32_t older = OlderBoundOf({1991, 12, 31});
  const std::int32_t newer = NewerBoundOf({1991, 12, 31});
  EXPECT_TRUE(WithinDateBounds(0, 0, day));
  EXPECT_TRUE(WithinDateBounds(older, 0, eve));
  EXPECT_FALSE(WithinDateBounds(older, 0, day));
  EXPECT_FALSE(WithinDateBounds(older, 0, late));
  EXPECT_FALSE(WithinDateBounds(0, newer, day));
  EXPECT_TRUE(WithinDateBounds(0, newer, next));
  EXPECT_TRUE(WithinDateBounds(0, newer, late));
  EXPECT_FALSE(WithinDateBounds(0, NewerBoundOf({2050, 6, 1}), late));
  EXPECT_TRUE(WithinDateBounds(OlderBoundOf({2060, 1, 1}), 0, late));
}

}  // namespace
}  // namespace deletion
