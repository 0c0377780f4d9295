/*
 * Runs ShowHelp over a help file written into the fixture's tree and checks what the work window
 * shows, which keys move it, when the bell rings, and the screen left behind. KeysThenLook hands
 * out scripted key codes. At the first read after those run out, it copies rows 6 to kRows and the
 * bell count. The pager clears the screen as it leaves, so that copy is the only view of the
 * window. ShowHelpTest::Page builds a Krax over such a keyboard and pages the English file.
 * Extended keys are scripted as a 0 followed by their scan code.
 */
#include "krax/help_pager.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/console/keyboard.h"
#include "tests/krax/page_fixture.h"
#include "tests/support/scripted_keyboard.h"

namespace krax {
namespace {

namespace scan = console::scan;

// Every test here writes its help text to this path in the fixture's tree before paging it.
constexpr char kEnglishFile[] = "program/KRAX_END.HLP";

// Scripted keys; when they run out, the work window is looked at before the Esc that ends the
// pager, since the pager clears the screen as it leaves.
class KeysThenLook : public console::Keyboard {
 public:
  KeysThenLook(const console::Screen& screen, std::vector<int> codes)
      : screen_(screen), keys_(std::move(codes)) {}

  // No key is ever reported waiting; keys reach the pager only through ReadKey.
  bool KeyWaiting() override { return false; }
  int ReadKey() override {
    // The window_.empty() check makes the copy happen once, at the first read past the script, so
    // later reads cannot overwrite it. If the pager never asks past the script, window_ stays
    // empty, and QEndsThePagerAsEscDoes relies on that.
    if (keys_.KeysLeft() == 0 && window_.empty()) {
      for (int row = 6; row <= console::kRows; ++row) {
        window_.push_back(console::ToUtf8(screen_.RowText(row)));
      }
      // The bell count is copied together with the rows, so both describe the same moment.
      bells_ = screen_.BellCount();
    }
    return keys_.ReadKey();
  }

  // The 20 rows of the work window, from 1, as they were at the last key.
  const std::vector<std::string>& window() const { return window_; }
  int bells() const { return bells_; }

 private:
  const console::Screen& screen_;
  console::ScriptedKeyboard keys_;
  std::vector<std::string> window_;
  int bells_ = 0;
};

// "Line 1" to "Line <count>", each ended by CR LF.
std::string NumberedLines(int count) {
  std::string text;
  for (int line = 1; line <= count; ++line)
    text += "Line " + std::to_string(line) + "\r\n";
  return text;
}

// The window rows showing lines `top` to `top` + 19 of a text of `count` numbered lines.
std::vector<std::string> NumberedWindow(int top, int count) {
  std::vector<std::string> rows;
  for (int line = top; line < top + 20; ++line) {
    rows.push_back(line <= count ? "Line " + std::to_string(line) : "");
  }
  return rows;
}

class ShowHelpTest : public test::PageFixture {
 protected:
  // Pages the English help file with `keys`; the window as the last key found it.
  KeysThenLook Page(std::vector<int> keys) {
    // The keyboard is returned by value once ShowHelp is done, and the copy carries the snapshot;
    // it still refers to the fixture's screen_.
    KeysThenLook keyboard(screen_, std::move(keys));
    Krax krax = MakeKrax(keyboard);
    // The code picks the file: "EN" gives KRAX_END.HLP and "FR" gives KRAX_FRD.HLP, as the
    // missing-file messages show.
    ShowHelp(krax, "EN");
    return keyboard;
  }
};

TEST_F(ShowHelpTest, DecodesLinesEndedByCrLf) {
  const struct {
    const char* name;
    std::string file;
    std::vector<std::string> rows;  // window rows from 1; the others are blank
  } cases[] = {
      {"a long line shows its first 79 characters",
       std::string(100, 'a') + "\r\nB\r\n",
       {std::string(79, 'a'), "B"}},
      {"a blank line is a row of blanks", "A\r\n\r\nB\r\n", {"A", "", "B"}},
      {"a last line without CR LF is not shown", "A\r\nB", {"A"}},
      {"the end mark ends the text",
       "A\r\n\x1A"
       "B\r\n",
       {"A"}},
      {"a lone LF is dropped", "A\nB\r\n", {"AB"}},
      {"whatever follows a CR but an LF starts the next line", "A\rB\r\n", {"A", "B"}},
      {"code page 437 text", "R\x82sum\x82 \xC4\xC4\r\n", {"Résumé ──"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tree_.WriteFile(kEnglishFile, c.file);
    // Rows a case leaves out are expected to be blank, so the list is padded to the 20 window
    // rows.
    std::vector<std::string> expected = c.rows;
    expected.resize(20);
    EXPECT_EQ(Page({}).window(), expected);
  }
}

TEST_F(ShowHelpTest, KeysScrollWithinTheTextAndRingAtItsEdges) {
  constexpr int kCount = 50;
  tree_.WriteFile(kEnglishFile, NumberedLines(kCount));
  const struct {
    const char* name;
    std::vector<int> keys;
    int top;
    int bells;
  } cases[] = {
      {"PgDn goes a page down", {0, scan::kPgDn}, 21, 0},
      {"PgDn stops with the last line on row 20", {0, scan::kPgDn, 0, scan::kPgDn}, 31, 0},
      {"PgDn at the end rings", {0, scan::kPgDn, 0, scan::kPgDn, 0, scan::kPgDn}, 31, 1},
      {"Down scrolls one line", {0, scan::kDown, 0, scan::kDown}, 3, 0},
      {"Up scrolls back", {0, scan::kDown, 0, scan::kDown, 0, scan::kUp}, 2, 0},
      {"Up on the first line rings", {0, scan::kUp}, 1, 1},
      {"Ctrl+PgDn goes to the end", {0, scan::kCtrlPgDn}, 31, 0},
      {"Down at the end rings", {0, scan::kCtrlPgDn, 0, scan::kDown}, 31, 1},
      {"Up from the end", {0, scan::kCtrlPgDn, 0, scan::kUp}, 30, 0},
      {"PgUp goes a page up", {0, scan::kCtrlPgDn, 0, scan::kPgUp}, 11, 0},
      {"PgUp stops at the first line", {0, scan::kDown, 0, scan::kPgUp}, 1, 0},
      {"Ctrl+PgUp goes to the start", {0, scan::kPgDn, 0, scan::kCtrlPgUp}, 1, 0},
      {"PgUp and Ctrl+PgUp at the start ring", {0, scan::kPgUp, 0, scan::kCtrlPgUp}, 1, 2},
      {"Space goes a page down", {' ', ' '}, 31, 0},
      {"End goes to the last page", {0, scan::kEnd}, 31, 0},
      {"Home goes to the first page", {0, scan::kEnd, 0, scan::kHome}, 1, 0},
      {"End at the end and Home at the start ring",
       {0, scan::kHome, 0, scan::kEnd, 0, scan::kEnd},
       31,
       2},
      {"other extended keys do nothing", {0, scan::kF1, 0, scan::kIns}, 1, 0},
      {"other keys ring", {'x', console::kEnter}, 1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture's bell count adds up across cases, so each case is measured against the count
    // before it.
    const int bells_before = screen_.BellCount();
    const KeysThenLook keyboard = Page(c.keys);
    EXPECT_EQ(keyboard.window(), NumberedWindow(c.top, kCount));
    EXPECT_EQ(keyboard.bells() - bells_before, c.bells);
  }
}

TEST_F(ShowHelpTest, QEndsThePagerAsEscDoes) {
  tree_.WriteFile(kEnglishFile, NumberedLines(50));
  for (const int key : std::initializer_list<int>{'q', 'Q'}) {
    const int bells_before = screen_.BellCount();
    // The window is only looked at when a key is asked for after the last scripted one.
    EXPECT_TRUE(Page({key}).window().empty()) << "the pager asked for another key";
    EXPECT_EQ(screen_.BellCount(), bells_before);
  }
}

TEST_F(ShowHelpTest, AShortTextShowsBlankRowsAndDoesNotScrollDown) {
  tree_.WriteFile(kEnglishFile, NumberedLines(5));
  const KeysThenLook keyboard = Page({0, scan::kDown, 0, scan::kPgDn, 0, scan::kCtrlPgDn});
  EXPECT_EQ(keyboard.window(), NumberedWindow(1, 5));
  EXPECT_EQ(keyboard.bells(), 3);
}

TEST_F(ShowHelpTest, ALongTextIsCutAt300Lines) {
  tree_.WriteFile(kEnglishFile, NumberedLines(350));
  EXPECT_EQ(Page({0, scan::kCtrlPgDn}).window(), NumberedWindow(281, 300));
}

TEST_F(ShowHelpTest, LeavesAClearedWholeScreen) {
  tree_.WriteFile(kEnglishFile, NumberedLines(30));
  Page({0, scan::kPgDn});
  for (int row = 1; row <= console::kRows; ++row)
    EXPECT_EQ(screen_.RowText(row), "") << row;
  // A write after the pager lands on row 1, so the cursor is left at the top of the screen.
  screen_.Write("x");
  EXPECT_EQ(screen_.RowText(1), "x");
}

TEST_F(ShowHelpTest, AReadOnlyHelpFileIsShown) {
  tree_.WriteFile(kEnglishFile, "Help\r\n");
  // The pager must not need write access to the help file.
  tree_.SetReadOnly(kEnglishFile, true);
  EXPECT_EQ(Page({}).window()[0], "Help");
}

TEST_F(ShowHelpTest, AMissingFileIsNamedInTheLanguageInForce) {
  const struct {
    bool english;
    const char* code;
    const char* message;
  } cases[] = {
      {true, "FR", "Help file KRAX_FRD.HLP not found"},
      {false, "EN", "Fichier d'aide KRAX_END.HLP introuvable"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    screen_.Clear();
    KeysThenLook keyboard(screen_, {});
    Krax krax = MakeKrax(keyboard);
    // The message language follows options.english, not the code. With English in force and code
    // FR, the English message names KRAX_FRD.HLP.
    krax.options.english = c.english;
    ShowHelp(krax, c.code);
    EXPECT_EQ(console::ToUtf8(screen_.RowText(1)), c.message);
    EXPECT_EQ(screen_.RowText(2), "");  // no title
    EXPECT_EQ(screen_.WhereY(), 2);     // the line is ended
  }
}

}  // namespace
}  // namespace krax
