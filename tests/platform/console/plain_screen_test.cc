#include "platform/console/plain_screen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "platform/console/console.h"

namespace console {
namespace {

// A screen shown by the plain presentation into a temporary file.
class PlainScreenTest : public testing::Test {
 protected:
  PlainScreenTest() : file_(std::tmpfile()), plain_(screen_, fileno(file_)) {
    screen_.SetObserver(&plain_);
  }
  ~PlainScreenTest() override { std::fclose(file_); }
  PlainScreenTest(const PlainScreenTest&) = delete;
  PlainScreenTest& operator=(const PlainScreenTest&) = delete;

  // Sets the window to rows 6-25 and writes "text 1" to "text 20" on its rows; returns them.
  std::vector<std::string> FillWorkWindow() {
    screen_.SetWindow(1, 6, kColumns, kRows);
    std::vector<std::string> written;
    for (int line = 1; line <= 20; ++line) {
      screen_.GotoXY(1, line);
      written.push_back("text " + std::to_string(line));
      Write(written.back());
    }
    return written;
  }

  // The lines written, once the program has ended.
  std::vector<std::string> Lines() {
    plain_.Finish();
    std::rewind(file_);
    std::vector<std::string> lines;
    std::string line;
    for (int c; (c = std::fgetc(file_)) != EOF;) {
      if (c != '\n') {
        line += static_cast<char>(c);
        continue;
      }
      lines.push_back(line);
      line.clear();
    }
    EXPECT_EQ(line, "") << "unended last line";
    return lines;
  }

  void Write(std::string_view utf8) { screen_.Write(ToCp437(utf8)); }

  Screen screen_;
  std::FILE* file_;
  PlainScreen plain_;
};

TEST_F(PlainScreenTest, ARunGivesBannerTitleAndResultLinesOnceInScreenOrder) {
  Write("KRAX banner\r\n(c) line\r\n");
  // The title: cleared screen, rows 1 to 4 placed with GotoXY, then the work window.
  screen_.SetWindow(1, 1, kColumns, kRows);
  screen_.Clear();
  Write("KRAX /CV *.BAK ");
  screen_.GotoXY(1, 2);
  Write("the Omnierase command v1.00");
  screen_.GotoXY(1, 3);
  screen_.Write(std::string(kColumns, '\xC4'));
  screen_.GotoXY(1, 4);
  Write("Type <ESC> to stop KRAX action.");
  screen_.SetWindow(1, 6, kColumns, kRows);
  std::vector<std::string> expected = {"KRAX banner",
                                       "(c) line",
                                       "KRAX /CV *.BAK",
                                       "the Omnierase command v1.00",
                                       ToUtf8(std::string(kColumns, '\xC4')),
                                       "Type <ESC> to stop KRAX action."};
  for (int file = 1; file <= 30; ++file) {
    const std::string path = "C:\\TMP\\F" + std::to_string(file) + ".BAK";
    // A question, answered, blanked, and overwritten by the result line.
    Write(path + " - Delete (Y/Z/N) ? N");
    screen_.GotoXY(1, screen_.WhereY());
    screen_.Write(std::string(79, ' '));
    screen_.GotoXY(1, screen_.WhereY());
    Write(path + " - 10 - Deleted    \r\n");
    expected.push_back(path + " - 10 - Deleted");
  }
  Write("Deleted : 30 Files - 0 Directories - 300 Bytes.\r\n");
  expected.push_back("Deleted : 30 Files - 0 Directories - 300 Bytes.");
  EXPECT_EQ(Lines(), expected);
}

TEST_F(PlainScreenTest, ALabelOverwrittenInPlaceShowsOnlyItsFinalText) {
  Write("C:\\A.TXT - 5");
  const int after_work_line = screen_.WhereX();
  Write(" - Zeroing    ");
  screen_.GotoXY(after_work_line, screen_.WhereY());
  Write(" - Erased     \r\n");
  EXPECT_EQ(Lines(), std::vector<std::string>{"C:\\A.TXT - 5 - Erased"});
}

TEST_F(PlainScreenTest, RowsNotEndedByALineFeedComeOutAtTheEndInScreenOrder) {
  screen_.GotoXY(4, 9);
  Write("C - Confirm");
  screen_.GotoXY(4, 7);
  Write("Options disponibles :");
  screen_.GotoXY(65, 9);
  Write(" X");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"   Options disponibles :",
                                               "   C - Confirm" + std::string(50, ' ') + " X"}));
}

TEST_F(PlainScreenTest, AnEmptyLineEndedByTheProgramIsKept) {
  Write("one\r\n\r\ntwo\r\n");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"one", "", "two"}));
}

// A line that wrapped only because it is wider than the screen comes out whole, even one
// longer than the work window, whose start has scrolled away before its end is written.
TEST_F(PlainScreenTest, ALongLineComesOutWhole) {
  screen_.SetWindow(1, 6, kColumns, kRows);
  for (const std::size_t length : {80u, 85u, 160u, 2000u}) {
    Write("before\r\n" + std::string(length, 'a') + "\r\nafter\r\n");
  }
  const std::vector<std::string> lines = Lines();
  std::vector<std::string> expected;
  for (const std::size_t length : {80u, 85u, 160u, 2000u})
    expected.insert(expected.end(), {"before", std::string(length, 'a'), "after"});
  EXPECT_EQ(lines, expected);
}

// A question wider than a row, answered, blanked and overwritten by a shorter result line: the
// rows it covered no longer go on from each other.
TEST_F(PlainScreenTest, AShortLineOverAWrappedQuestionEndsAtItself) {
  screen_.SetWindow(1, 6, kColumns, kRows);
  const std::string path = "C:\\" + std::string(70, 'D') + "\\A.TXT";
  Write(path + " - Delete (Y/Z/N) ? N");
  for (const int row : {1, 2}) {
    screen_.GotoXY(1, row);
    screen_.Write(std::string(row == 1 ? kColumns : 79, ' '));
  }
  screen_.GotoXY(1, 1);
  Write("C:\\A.TXT - 1 - Deleted    \r\n");
  Write(path + " - 2 - Deleted    \r\n");
  EXPECT_EQ(Lines(),
            (std::vector<std::string>{"C:\\A.TXT - 1 - Deleted", path + " - 2 - Deleted"}));
}

TEST_F(PlainScreenTest, PagedTextComesOutOnceAsItScrolls) {
  std::vector<std::string> expected = FillWorkWindow();
  for (int line = 21; line <= 23; ++line) {
    screen_.GotoXY(kColumns, 20);
    Write("\r\ntext " + std::to_string(line));
    expected.push_back("text " + std::to_string(line));
  }
  screen_.SetWindow(1, 1, kColumns, kRows);
  screen_.Clear();
  EXPECT_EQ(Lines(), expected);
}

TEST_F(PlainScreenTest, RowsMovedDownByAnInsertedLineComeOutOnlyIfTheyChange) {
  std::vector<std::string> expected = FillWorkWindow();
  screen_.GotoXY(1, 10);
  screen_.InsertLine();
  Write("inserted");
  screen_.GotoXY(1, 20);
  Write("last");
  expected.insert(expected.end(), {"inserted", "last 19"});
  EXPECT_EQ(Lines(), expected);
}

}  // namespace
}  // namespace console
