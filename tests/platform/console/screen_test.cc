/*
 * Checks the Screen model of an 80-by-25 text display with a window on it. GotoXY, WhereX and
 * WhereY use coordinates relative to the window, writes wrap at the window's right edge, and line
 * feeds scroll only the window's rows. RowText and At read cells back in absolute screen
 * coordinates, and RowText drops trailing blanks.
 */
#include "platform/console/screen.h"

#include <gtest/gtest.h>

#include <string>

namespace console {
namespace {

std::string Line(int number) {
  return "line " + std::to_string(number) + "\r\n";
}

TEST(ScreenTest, WritesAtTheCursorAndWrapsAtTheWindowsRightEdge) {
  Screen screen;
  // The window spans columns 11 to 20, which is 10 cells wide. Of the 13 characters, 10 fill row 3
  // and "ABC" goes to row 4, which leaves the cursor at window column 4 of window row 2.
  screen.SetWindow(11, 3, 20, 6);
  screen.Write("0123456789ABC");
  EXPECT_EQ(screen.RowText(3), std::string(10, ' ') + "0123456789");
  EXPECT_EQ(screen.RowText(4), std::string(10, ' ') + "ABC");
  EXPECT_EQ(screen.WhereX(), 4);
  EXPECT_EQ(screen.WhereY(), 2);
}

TEST(ScreenTest, CarriageReturnGoesToColumnOneAndLineFeedKeepsTheColumn) {
  Screen screen;
  // The "\n" moves down one row and keeps column 4, so "def" starts there. The "\r" returns to
  // column 1, where X overwrites a blank.
  screen.Write("abc\ndef\rX");
  EXPECT_EQ(screen.RowText(1), "abc");
  EXPECT_EQ(screen.RowText(2), "X  def");
  EXPECT_EQ(screen.WhereX(), 2);
  EXPECT_EQ(screen.WhereY(), 2);
}

TEST(ScreenTest, ScrollsOnlyTheWindowWhenALineFeedPassesItsLastRow) {
  Screen screen;
  screen.Write("title");
  screen.SetWindow(1, 6, kColumns, kRows);
  for (int line = 1; line <= 21; ++line)
    screen.Write(Line(line));
  EXPECT_EQ(screen.RowText(1), "title");
  EXPECT_EQ(screen.RowText(5), "");
  EXPECT_EQ(screen.RowText(6), "line 3");
  EXPECT_EQ(screen.RowText(24), "line 21");
  EXPECT_EQ(screen.RowText(25), "");
  EXPECT_EQ(screen.WhereY(), 20);
}

TEST(ScreenTest, TheLastCellOfTheWindowScrollsAtOnce) {
  Screen screen;
  // This window is two rows, 24 and 25. Filling row 25 to its last cell scrolls at once, so the
  // x's move up to row 24 and the cursor lands at column 1 of the new blank row.
  screen.SetWindow(1, 24, kColumns, kRows);
  screen.Write("top\r\n");
  screen.Write(std::string(kColumns, 'x'));
  EXPECT_EQ(screen.RowText(24), std::string(kColumns, 'x'));
  EXPECT_EQ(screen.RowText(25), "");
  EXPECT_EQ(screen.WhereX(), 1);
  EXPECT_EQ(screen.WhereY(), 2);
}

TEST(ScreenTest, InsertLineDropsTheWindowsBottomRowAndKeepsTheCursor) {
  Screen screen;
  // The 25th line feed scrolls the full screen once, so screen row r holds line r+1 before the
  // window is set.
  for (int line = 1; line <= 25; ++line)
    screen.Write("line " + std::to_string(line) + "\r\n");
  screen.SetWindow(1, 6, kColumns, 10);
  screen.GotoXY(3, 2);
  screen.InsertLine();
  EXPECT_EQ(screen.RowText(6), "line 7");
  EXPECT_EQ(screen.RowText(7), "");
  EXPECT_EQ(screen.RowText(8), "line 8");
  EXPECT_EQ(screen.RowText(10), "line 10");
  EXPECT_EQ(screen.RowText(11), "line 12");
  EXPECT_EQ(screen.WhereX(), 3);
  EXPECT_EQ(screen.WhereY(), 2);
}

TEST(ScreenTest, ClearBlanksOnlyTheWindowAndHomesTheCursor) {
  Screen screen;
  for (int line = 1; line <= 4; ++line)
    screen.Write(std::string(kColumns, 'x'));
  screen.SetWindow(3, 2, 78, 3);
  screen.GotoXY(5, 2);
  // Only columns 3 to 78 of rows 2 and 3 are blanked. For example row 2 keeps its two x's on each
  // side.
  screen.Clear();
  EXPECT_EQ(screen.RowText(1), std::string(kColumns, 'x'));
  EXPECT_EQ(screen.RowText(2), "xx" + std::string(76, ' ') + "xx");
  EXPECT_EQ(screen.RowText(4), std::string(kColumns, 'x'));
  EXPECT_EQ(screen.WhereX(), 1);
  EXPECT_EQ(screen.WhereY(), 1);
}

TEST(ScreenTest, CursorStaysInsideTheWindow) {
  struct Case {
    int column, row;
    int expected_column, expected_row;
  };
  // The window is 80 by 20. A target column outside 1 to 80 or row outside 1 to 20, including zero
  // and negative values, leaves the cursor at the previous (5, 5).
  const Case cases[] = {
      {1, 1, 1, 1}, {80, 20, 80, 20}, {81, 1, 5, 5},  {1, 21, 5, 5},
      {0, 3, 5, 5}, {3, 0, 5, 5},     {-1, -1, 5, 5},
  };
  for (const Case& c : cases) {
    Screen screen;
    screen.SetWindow(1, 6, kColumns, kRows);
    screen.GotoXY(5, 5);
    screen.GotoXY(c.column, c.row);
    EXPECT_EQ(screen.WhereX(), c.expected_column) << c.column << "," << c.row;
    EXPECT_EQ(screen.WhereY(), c.expected_row) << c.column << "," << c.row;
  }
}

TEST(ScreenTest, AnImpossibleWindowIsIgnored) {
  Screen screen;
  screen.SetWindow(1, 6, kColumns, kRows);
  screen.GotoXY(2, 2);
  // Each rectangle has a left edge of 0, a right edge past 80, right before left, bottom above
  // top, or a bottom of 26. The window and cursor must both stay as they were.
  for (const auto [left, top, right, bottom] :
       {std::array{0, 1, 80, 25}, {1, 1, 81, 25}, {10, 1, 9, 25}, {1, 7, 80, 6}, {1, 1, 80, 26}}) {
    screen.SetWindow(left, top, right, bottom);
    EXPECT_EQ(screen.window().top, 6);
    EXPECT_EQ(screen.WhereX(), 2);
  }
}

TEST(ScreenTest, CellsKeepTheIntensityTheyWereWrittenWith) {
  Screen screen;
  screen.SetIntensity(Intensity::High);
  screen.Write("A");
  screen.SetIntensity(Intensity::Normal);
  screen.Write("B");
  EXPECT_EQ(screen.At(1, 1).intensity, Intensity::High);
  EXPECT_EQ(screen.At(2, 1).intensity, Intensity::Normal);
  EXPECT_EQ(screen.At(2, 1).character, 'B');
  screen.SetIntensity(Intensity::High);
  // Clear blanks cells with normal intensity even while high intensity is set.
  screen.Clear();
  EXPECT_EQ(screen.At(1, 1).intensity, Intensity::Normal);
  EXPECT_EQ(screen.At(1, 1).character, ' ');
}

TEST(ScreenTest, BellIsCountedAndNeitherWrittenNorMovesTheCursor) {
  Screen screen;
  // Each BEL increments the count and takes no cell, so 'b' lands right after 'a'.
  screen.Write("a\a\ab");
  EXPECT_EQ(screen.BellCount(), 2);
  EXPECT_EQ(screen.RowText(1), "ab");
}

TEST(ScreenTest, OutsideTheScreenReadsAsBlank) {
  // Reading a column of 0 or 81, or a row of 26, gives a blank rather than failing.
  Screen screen;
  EXPECT_EQ(screen.At(0, 1).character, ' ');
  EXPECT_EQ(screen.At(81, 25).character, ' ');
  EXPECT_EQ(screen.RowText(26), "");
}

}  // namespace
}  // namespace console
